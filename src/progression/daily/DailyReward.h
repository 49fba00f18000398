#pragma once

#include "engine/base/Event.h"
#include "store/purchases/PurchaseData.h"

#include <string>

namespace vetora {

/// The daily reward calendar.
class DailyReward {
public:
    static inline Event<const Store::PurchaseData&> OnPurchase;
    static inline Event<const std::string&> OnUnlock;
};

} // namespace vetora
