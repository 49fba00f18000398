/*
 * Fills the certificate page from a store id and redoes it from that id after every purchase
 * attempt, so prices, coat buttons and the purchased look come from one place. The preview is
 * started with the looked-up certificate and record, and each coat button restarts it with its own
 * index. A purchase for coins or diamonds is announced at once, while one for money is remembered
 * in pendingID until the purchase event names it. The page hears that event only while it is
 * enabled.
 */
#include "store/ui/IngameStoreAnimalCertificate.h"

#include "core/patients/AnimalFactory.h"
#include "engine/base/Strings.h"
#include "engine/scene/Object.h"
#include "platform/loca/LocaManager.h"
#include "platform/toolkit/Instantiater.h"
#include "store/IngameStore.h"
#include "store/StoreStudio.h"
#include "store/studio/StorePreview.h"
#include "ui/popups/PopupManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace vetora::StoreUI {

using Store::CurrencyType;
using Store::IngameStore;

namespace {

void SetActive(const Ref<Object>& obj, bool active) {
    if (obj)
        obj->SetActive(active);
}

template <class T>
void SetActive(const Ref<T>& component, bool active) {
    if (component)
        component->GetObject().SetActive(active);
}

} // namespace

void IngameStoreAnimalCertificate::OnEnabled() {
    IngameStore::OnPurchase.Join(this, &IngameStoreAnimalCertificate::OnPurchase);
}

void IngameStoreAnimalCertificate::OnDisabled() {
    // The studio session ends with the page, so the preview does not go on behind a hidden page.
    Store::StoreStudio::StopSession();
    IngameStore::OnPurchase.Leave(this, &IngameStoreAnimalCertificate::OnPurchase);
}

void IngameStoreAnimalCertificate::SetCertificate(const std::string& id) {
    currentID = id;
    presentationInfo = Store::PresentationOf(id);
    curCertificate = AnimalFactory::GetCertificateByID(id);
    item = IngameStore::GetItem(id);
    // An id that the store does not know must stop here, as the lines below read through item. The
    // buttons, preview and description are hidden and the unpurchased look is shown.
    if (!item) {
        SetActive(btnBuy, false);
        SetActive(btnBuy2, false);
        SetPurchased(false);
        SetActive(renderImage, false);
        SetActive(textDescription, false);
        return;
    }
    // Needs curCertificate and presentationInfo from above, as the preview is made from them. Each
    // refill starts again with look 0, also after a purchase.
    SetVariation(0);
    if (textTitle)
        textTitle->SetText(ReplaceAll(LocaManager::GetString("CERTIFICATE_TYPE"), "%ANIMAL%",
                                      LocaManager::GetString(presentationInfo.locaId)));
    if (textDescription) {
        textDescription->GetObject().SetActive(true);
        textDescription->SetText(LocaManager::GetString(presentationInfo.locaId + "_DESC"));
    }
    const bool boughtOut = IngameStore::GetItemAvailability(item->id) == Store::Availability::maxPurchased;
    BuildVariationButtons();

    const CurrencyType first = item->firstCurrencyType();
    SetUpButton(btnBuy, first, item->firstCurrencyString(), item->firstCurrencyValue(), true, boughtOut);
    // An item sold for one currency only names it twice.
    const CurrencyType second = item->secondCurrencyType();
    SetUpButton(btnBuy2, second, item->secondCurrencyString(), item->secondCurrencyValue(),
                !boughtOut && second != first, boughtOut);
    SetPurchased(boughtOut);
}

// Gives a button its price, or hides it and leaves its data alone when the item is not sold for
// that currency. For an item sold for money alone the second call is for money too, so that button
// gets data but stays hidden through show.
bool IngameStoreAnimalCertificate::SetUpButton(const Ref<IngameStoreButton>& button, CurrencyType currency,
                                               const std::string& costs, Decimal value, bool show, bool boughtOut) {
    if (!button)
        return false;
    const bool purchasable = item->IsPurchasableFor(currency);
    button->GetObject().SetActive(show && purchasable);
    if (purchasable)
        button->SetData(item->id, currency, costs, value, item->locked, boughtOut,
                        [page = Ref<IngameStoreAnimalCertificate>(this)](const std::string& id, CurrencyType type) {
                            // The callback holds the page as a Ref and tests it, so a press after
                            // the page is gone does nothing.
                            if (page)
                                page->OnBuy(id, type);
                        });
    return purchasable;
}

void IngameStoreAnimalCertificate::BuildVariationButtons() {
    if (!variationButtonTemplate)
        return;
    Object& original = *variationButtonTemplate;
    original.SetActive(false);
    for (const Ref<Object>& button : variationButtons)
        if (button)
            button->Destroy();
    variationButtons.clear();
    if (!AnimalFactory::instance)
        return;
    const std::vector<Asset<Sprite>> icons = AnimalFactory::instance->GetVariationIcons(curCertificate);
    // The place in the icon list is the look's number: the third icon makes var_2, lands at place
    // 2 of variationButtons, and a press on it calls SetVariation(2). Leaving out an icon here
    // would shift every later look.
    for (std::size_t index = 0; index < icons.size(); ++index) {
        Object& copy = Instantiater::Instantiate(original, original.Parent(), true, fmt::format("var_{}", index));
        const Object* iconObject = copy.Find("Icon");
        if (Image* image = iconObject ? iconObject->Get<Image>() : copy.Get<Image>())
            image->SetSprite(icons[index]);
        if (auto* button = copy.GetBelow<Button>(Search::all))
            button->onClicked.Join(this, [this, self = &copy] { OnVariationButton(self); });
        variationButtons.emplace_back(&copy);
    }
}

void IngameStoreAnimalCertificate::OnVariationButton(const Object* btnObj) {
    const auto found = std::ranges::find_if(
        variationButtons, [btnObj](const Ref<Object>& button) { return btnObj && button.Get() == btnObj; });
    if (found != variationButtons.end())
        SetVariation(static_cast<int>(found - variationButtons.begin()));
}

void IngameStoreAnimalCertificate::SetVariation(int var) {
    if (!renderImage)
        return;
    renderImage->GetObject().SetActive(true);
    renderImage->SetTexture(Store::StartAnimalPreview(curCertificate, var, presentationInfo, false));
}

void IngameStoreAnimalCertificate::OnBuy(const std::string& id, CurrencyType currency) {
    if (IngameStore::OnBuy(id, currency, false)) {
        if (currency == CurrencyType::money)
            pendingID = id;
        else
            Announce();
    }
    SetCertificate(currentID);
}

void IngameStoreAnimalCertificate::OnPurchase(const Store::PurchaseData& data) {
    // Without the empty test, an event with an empty id would match while nothing is pending.
    if (pendingID.empty() || data.id() != pendingID)
        return;
    Announce();
    SetCertificate(currentID);
    // Cleared once the purchase is announced, so a second event for the same id is ignored.
    pendingID.clear();
}

void IngameStoreAnimalCertificate::Announce() {
    PopupManager* popups = PopupManager::instance.Get();
    if (!popups)
        return;
    popups->Show(PopupType::newCertificate, {currentID}, {}, PopupSwitchMode::std_, {});
    popups->OnButton("close");
}

void IngameStoreAnimalCertificate::SetPurchased(bool purchased) const {
    for (const Ref<Object>& obj : activeIfPurchased)
        SetActive(obj, purchased);
    for (const Ref<Object>& obj : activeIfNotPurchased)
        SetActive(obj, !purchased);
}

} // namespace vetora::StoreUI
