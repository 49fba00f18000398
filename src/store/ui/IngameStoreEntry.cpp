/*
 * Fills one store entry from a presentation record and the store item it points to: texts,
 * amounts, badges, prices, contents, buttons and effects. SetItem drives all of it and can run
 * again, first destroying the content lines that it made before. It also joins the late purchase
 * event, and a purchase of this very item fills the entry anew from the kept record. The buttons
 * get no callback, so a press buys directly through the store.
 */
#include "store/ui/IngameStoreEntry.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Object.h"
#include "platform/loca/LocaManager.h"
#include "platform/toolkit/Helper.h"
#include "progression/seasons/TimedIds.h"
#include "store/IngameStore.h"
#include "store/StoreItemPresentationInfos.h"
#include "store/ui/IngameStoreUI.h"

#include <fmt/format.h>

namespace vetora::StoreUI {
namespace {

using Store::Availability;
using Store::CurrencyType;
using Store::IngameStore;

std::string Localised(const std::string& id) {
    return id.empty() ? std::string() : LocaManager::GetString(id);
}

// Words the count against the limit. With max 3 and count 1 the limited text gets 3 and 1; with
// max -1 and count 4 the other text gets 4. A max of 0 or 1, or a negative count, gives an empty
// text.
std::string CountText(int count, int max) {
    std::string text;
    if (max >= 2 && count >= 0)
        text = ReplaceAll(LocaManager::GetString("STORE_COUNT_LIMITED"), "%MAX%", std::to_string(max));
    else if (max < 0 && count >= 0)
        text = LocaManager::GetString("STORE_COUNT_COSUMABLE");
    return ReplaceAll(text, "%COUNT%", std::to_string(count));
}

const Store::ItemPresentationInfo* FindByStoreID(const std::string& id) {
    const Store::StoreItemPresentationInfos* infos = Store::StoreItemPresentationInfos::instance.Get();
    return infos != nullptr ? infos->FindByStoreID(id) : nullptr;
}

// The copy is switched on explicitly, as its original is hidden when it serves as a template.
Object& CopyBeside(const Object& original, std::string name) {
    Object& copy = original.Clone(original.Parent());
    copy.SetName(std::move(name));
    copy.SetActive(true);
    return copy;
}

} // namespace

void IngameStoreEntry::SetItem(const Store::ItemPresentationInfo* presentation) {
    if (presentation == nullptr)
        return;
    // SetItem runs again after purchases; without the flag each run would join the event once
    // more.
    if (!listening) {
        listening = true;
        IngameStore::OnPurchaseLate.Join(this, &IngameStoreEntry::OnPurchase);
    }
    // Copied before itemPresentation is overwritten below, because the argument may point into it.
    const Store::ItemPresentationInfo p = *presentation;
    const Store::IapItem* found = IngameStore::GetItem(p.GetStoreId());
    isNew = !p.alwaysKnown && !IngameStore::IsKnownID(p.id);
    GetObject().SetActive(!p.id.empty());
    if (icon)
        icon->SetSprite(p.icon);
    itemPresentation = p;
    if (found == nullptr)
        return;
    const Store::IapItem& item = *found;
    itemId = item.id;

    IngameStore::GetItemAmounts(item.id, count, max);
    // Without TimedIds the time is -1, which does not block buying; only exactly 0 does so below.
    timeLeft = TimedIds::instance ? TimedIds::instance->GetTimeLeft(p.timerId) : -1;
    availability = IngameStore::GetItemAvailability(p.GetStoreId());
    purchasable = availability == Availability::available;
    Tools::Helper::TrySetText(txtTitle, Localised(p.locaId));
    Tools::Helper::TrySetText(txtCount, CountText(count, max));

    const bool buyable = timeLeft != 0 && purchasable;
    Tools::Helper::TrySetActive(indicatorStackable, (max >= 2 || max < 0) && count >= 0);
    Tools::Helper::TrySetActive(indicatorPurchased, availability == Availability::maxPurchased);
    Tools::Helper::TrySetActive(indicatorNew, isNew && purchasable);
    Tools::Helper::TrySetActive(indicatorLocked, item.locked);

    for (const CurrencyObject& costs : currenciesCosts)
        SetCurrencyObject(costs, item.GetPriceAsString(costs.type), purchasable && item.IsPurchasableFor(costs.type));
    for (const Ref<Object>& line : contentObjects)
        if (line)
            line->Destroy();
    contentObjects.clear();
    for (const CurrencyObject& line : currenciesContent)
        FillContents(item, line);

    Tools::Helper::TrySetActive(objCount, buyable);
    Tools::Helper::TrySetActive(indicatorUnavailable, !buyable);
    SetUpButtons(item, buyable);
    InitAdverts(p, isNew);
    for (const FxObject& fx : fxObjects)
        Tools::Helper::TrySetActive(fx.obj, fx.type == p.specialFX);
}

void IngameStoreEntry::FillContents(const Store::IapItem& item, const CurrencyObject& line) {
    if (line.type == CurrencyType::coins || line.type == CurrencyType::diamonds) {
        const int amount = item.CountContent(line.type);
        SetCurrencyObject(line, std::to_string(amount), amount > 0);
        return;
    }
    // A line for items serves as a template, so it stays hidden and its copies are shown; lines of
    // other types are just hidden.
    Tools::Helper::TrySetActive(line.obj, false);
    if (line.type != CurrencyType::items || !line.obj)
        return;
    const Store::ItemPresentationInfo* own = FindByStoreID(item.id);
    if (own != nullptr && !own->locaDescId.empty()) {
        Object& copy = CopyBeside(*line.obj, {});
        if (Text* text = copy.GetBelow<Text>(Search::all)) {
            text->SetText(LocaManager::GetString(own->locaDescId));
            text->SetAlign(Text::Align::center);
            text->SetWrap(true);
            text->SetLineSpacing(0.7F);
        }
        // Only the first picture below the copy is removed. An Image on the copy itself is passed
        // over, as destroying its object would take the whole line with it.
        for (Image* picture : copy.GetAllBelow<Image>(Search::all))
            if (&picture->GetObject() != &copy) {
                picture->GetObject().Destroy();
                break;
            }
        contentObjects.emplace_back(&copy);
        return;
    }
    for (const auto& [contentId, amount] : item.GetContentItems()) {
        const Store::ItemPresentationInfo* content = FindByStoreID(contentId);
        // A content without a record is logged and left out, and the rest of the list is still
        // made.
        if (content == nullptr) {
            Log::Error("IngameStoreEntry: content {} not found in {}", contentId, item.id);
            continue;
        }
        const std::string name = LocaManager::GetString(content->locaId);
        Object& copy = CopyBeside(*line.obj, contentId);
        // One piece shows the bare name; three pieces put 3 and the name into the localised
        // pattern. That pattern is known only at run time, hence fmt::runtime, and has to fit an
        // amount followed by a name.
        if (Text* text = copy.GetBelow<Text>(Search::all))
            text->SetText(amount == 1 ? name
                                      : fmt::format(fmt::runtime(LocaManager::GetString("STORE_CONTENT_MULTIPLE_RAW")),
                                                    amount, name));
        contentObjects.emplace_back(&copy);
    }
}

// Visibility and data are separate: an item that cannot be bought still gives the first button its
// data while hiding it. A buyable item with coins first and diamonds second shows both buttons;
// with coins twice it shows only the first.
void IngameStoreEntry::SetUpButtons(const Store::IapItem& item, bool buyable) {
    const bool maxed = availability == Availability::maxPurchased;
    const CurrencyType first = item.firstCurrencyType();
    if (purchaseButton) {
        purchaseButton->GetObject().SetActive(buyable);
        // Sold only for money and no price yet: a money button that waits for its price, not a price of 0 coins.
        if (!item.IsPurchasableFor(first) && item.isPurchasableForMoney())
            purchaseButton->SetData(item.id, CurrencyType::money, {}, 0, item.locked, maxed, nullptr);
        else
            purchaseButton->SetData(item.id, first, item.firstCurrencyString(), item.firstCurrencyValue(), item.locked,
                                    maxed, nullptr);
    }
    if (secondaryPurchaseButton) {
        // A second currency that is the first one again would only repeat the first button.
        const bool second = item.hasSecondaryCurrency() && item.secondCurrencyType() != first;
        secondaryPurchaseButton->GetObject().SetActive(buyable && second);
        if (second)
            secondaryPurchaseButton->SetData(item.id, item.secondCurrencyType(), item.secondCurrencyString(),
                                             item.secondCurrencyValue(), item.locked, maxed, nullptr);
    }
}

void IngameStoreEntry::OnPurchase(const Store::PurchaseData& data) {
    // itemId stays empty until a store item has been found, so an entry without one ignores
    // purchases.
    if (itemPresentation && !itemId.empty() && data.id() == itemId) {
        const Store::ItemPresentationInfo again = *itemPresentation;
        SetItem(&again);
    }
}

void IngameStoreEntry::OnClick() {
    if (itemPresentation)
        IngameStoreUI::OnEntry(itemPresentation->id, style, false, nullptr);
}

void IngameStoreEntry::MarkSeen() {
    if (itemPresentation)
        IngameStore::MarkAsKnown(itemPresentation->id);
}

// The price is written only when the line is shown; a hidden one keeps its old text.
void IngameStoreEntry::SetCurrencyObject(const CurrencyObject& currencyObject, const std::string& price, bool active) {
    if (!currencyObject.obj)
        return;
    currencyObject.obj->SetActive(active);
    if (active)
        if (Text* text = currencyObject.obj->GetBelow<Text>(Search::all))
            text->SetText(price);
}

} // namespace vetora::StoreUI
