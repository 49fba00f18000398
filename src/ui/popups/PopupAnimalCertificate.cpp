#include "ui/popups/PopupAnimalCertificate.h"

#include "store/IngameStore.h"
#include "store/StoreStudio.h"
#include "ui/popups/PopupManager.h"

namespace vetora {

void PopupAnimalCertificate::Init(const std::vector<std::string>& newTexts, const std::vector<Asset<Sprite>>& sprites) {
    ids = newTexts;
    SetIndex(0);
    const bool paging = ids.size() > 1;
    if (btnPrevious)
        btnPrevious->GetObject().SetActive(paging);
    if (btnNext)
        btnNext->GetObject().SetActive(paging);
    Popup::Init({}, sprites);
}

void PopupAnimalCertificate::SetIndex(int index) {
    const int count = static_cast<int>(ids.size());
    if (index < 0)
        index = count - 1;
    else if (index >= count)
        index = 0;
    currentIndex = index;
    if (certificateInfo && count > 0)
        certificateInfo->SetCertificate(ids[static_cast<std::size_t>(currentIndex)]);
}

void PopupAnimalCertificate::OnPrevious() {
    SetIndex(currentIndex - 1);
}

void PopupAnimalCertificate::OnNext() {
    if (!ids.empty())
        SetIndex((currentIndex + 1) % static_cast<int>(ids.size()));
}

void PopupAnimalCertificate::OnTooExpensiveButton() {
    if (PopupManager::instance)
        PopupManager::instance->OnButton("close");
}

void PopupAnimalCertificate::OnClose() {
    Store::StoreStudio::StopSession();
    Popup::OnClose();
}

void PopupAnimalCertificate::OnPurchase(const Store::PurchaseData& /*data*/) {}

void PopupAnimalCertificate::OnEnabled() {
    StoreUI::IngameStoreButton::OnTooExpensiveButton.Join(this, &PopupAnimalCertificate::OnTooExpensiveButton);
    Store::IngameStore::OnPurchase.Join(this, &PopupAnimalCertificate::OnPurchase);
}

void PopupAnimalCertificate::OnDisabled() {
    StoreUI::IngameStoreButton::OnTooExpensiveButton.Leave(this, &PopupAnimalCertificate::OnTooExpensiveButton);
    Store::IngameStore::OnPurchase.Leave(this, &PopupAnimalCertificate::OnPurchase);
}

} // namespace vetora
