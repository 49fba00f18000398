/*
 * Pages through certificates by store id. Init stores the ids, SetIndex shows one of them, and the
 * paging buttons move the index round the list. Store events are joined only while the component
 * is enabled.
 */
#include "ui/popups/PopupAnimalCertificate.h"

#include "store/IngameStore.h"
#include "store/StoreStudio.h"
#include "ui/popups/Paging.h"
#include "ui/popups/PopupManager.h"

namespace vetora {

void PopupAnimalCertificate::Init(const std::vector<std::string>& newTexts, const std::vector<Asset<Sprite>>& sprites) {
    ids = newTexts;
    // Needs ids to be set already, since SetIndex reads the list.
    SetIndex(0);
    ShowPagingButtons(btnPrevious, btnNext, static_cast<int>(ids.size()));
    // The base gets no texts, as the strings here are ids and would otherwise be written into the
    // text fields.
    Popup::Init({}, sprites);
}

void PopupAnimalCertificate::SetIndex(int index) {
    const int count = static_cast<int>(ids.size());
    // With three ids, stepping back from 0 passes -1 and lands on 2. An empty list leaves the
    // certificate untouched.
    currentIndex = WrapPage(index, count);
    if (certificateInfo && count > 0)
        certificateInfo->SetCertificate(ids[static_cast<std::size_t>(currentIndex)]);
}

void PopupAnimalCertificate::OnPrevious() {
    SetIndex(currentIndex - 1);
}

void PopupAnimalCertificate::OnNext() {
    if (!ids.empty())
        SetIndex(NextPage(currentIndex, static_cast<int>(ids.size())));
}

void PopupAnimalCertificate::OnTooExpensiveButton() {
    // A closed window stays switched on behind the hidden panel, and must not close whatever is shown next.
    PopupManager* manager = PopupManager::instance.Get();
    // Acts only if this window is the front entry of the queue.
    if (manager && !manager->popupsToShow.empty() && manager->popupsToShow.front().instance.Get() == this)
        manager->OnButton("close");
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

// Mirrors OnEnabled, so that enabling the window again does not join the handlers twice.
void PopupAnimalCertificate::OnDisabled() {
    StoreUI::IngameStoreButton::OnTooExpensiveButton.Leave(this, &PopupAnimalCertificate::OnTooExpensiveButton);
    Store::IngameStore::OnPurchase.Leave(this, &PopupAnimalCertificate::OnPurchase);
}

} // namespace vetora
