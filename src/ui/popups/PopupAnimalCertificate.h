#pragma once

#include "engine/ui/Button.h"
#include "store/purchases/PurchaseData.h"
#include "store/ui/IngameStoreAnimalCertificate.h"
#include "ui/popups/Popup.h"

#include <string>
#include <vector>

namespace vetora {

/// The certificates of the store, one at a time, with previous and next.
class PopupAnimalCertificate final : public Popup {
public:
    Ref<StoreUI::IngameStoreAnimalCertificate> certificateInfo;
    Ref<Button> btnPrevious;
    Ref<Button> btnNext;

    VETORA_FIELDS(Popup, certificateInfo, btnPrevious, btnNext)

public:
    /// The texts are the certificates' store ids.
    void Init(const std::vector<std::string>& newTexts, const std::vector<Asset<Sprite>>& sprites) override;
    void OnStoreOpened() override {}
    /// A closed window stays switched on behind the hidden queue: its animal need not be rendered any longer.
    void OnClose() override;
    /// Wraps round at both ends.
    void SetIndex(int index);
    void OnPrevious();
    void OnNext();
    /// The player lacks the currency and goes to the store.
    void OnTooExpensiveButton();
    void OnPurchase(const Store::PurchaseData& data);

    int currentIndex = 0;
    std::vector<std::string> ids;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace vetora
