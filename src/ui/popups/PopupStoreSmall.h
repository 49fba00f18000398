#pragma once

#include "store/ui/IngameStoreEntry.h"
#include "ui/popups/Popup.h"

namespace vetora {

/// A window with one store entry, to buy a single thing where it is missing, such as a care good in the item bar.
class PopupStoreSmall final : public Popup {
public:
    Ref<StoreUI::IngameStoreEntry> storeEntry;

    VETORA_FIELDS(Popup, storeEntry)

public:
    /// The first text is the presentation id of the item.
    void Init(const std::vector<std::string>& newTexts, const std::vector<Asset<Sprite>>& sprites) override;
    /// Makes way for the whole store.
    void OnStoreOpened() override;
};

} // namespace vetora
