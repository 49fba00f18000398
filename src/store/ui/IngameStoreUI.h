#pragma once

#include "store/catalogue/CurrencyType.h"
#include "ui/screens/UIGroup.h"

#include <string>

namespace vetora {

/// The store screen. Until it exists it shows nothing and has nothing to close.
class IngameStoreUI final : public UIGroup {
public:
    static inline Ref<IngameStoreUI> instance;

    static bool OnBack() { return false; }
    void ShowView(const std::string& /*view*/, const std::string& /*itemId*/, const std::string& /*category*/) {}
    void ShowCurrency(Store::CurrencyType /*currency*/) {}
    /// The entries of a view, or of one of its categories, that are offered and not yet seen.
    static int GetNewItemCount(const std::string& /*view*/, const std::string& /*category*/) { return 0; }
};

} // namespace vetora
