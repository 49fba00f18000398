/*
 * Decides for each collected badge whether it shows and with what text. InitAdverts gathers the
 * badges on its first call, then sends each one down a branch chosen by its type: ribbons and
 * "new" follow a flag, the timed badge also starts a countdown, and computed ones go through
 * SetAdvert. SetAdvert looks up both catalogue items and leaves the sums to ComputedValue; an
 * exception on the way hides the badge.
 */
#include "store/ui/SpecialAdvertContainer.h"

#include "engine/base/Decimal.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "store/IngameStore.h"

#include <stdexcept>

namespace vetora::StoreUI {
namespace {

using Store::CurrencyType;

/// The flag of a computed badge.
bool ComputedFlag(const Store::ItemPresentationInfo& info, SpecialAdvertType type) {
    switch (type) {
    case SpecialAdvertType::comparePriceByID: return info.comparePrice;
    case SpecialAdvertType::discountAmountByID: return info.discountAmount;
    case SpecialAdvertType::discountPercentageByID: return info.discountPercentage;
    case SpecialAdvertType::contentAmountByID: return info.bonusAmount;
    case SpecialAdvertType::contentPercentageByID: return info.bonusPercentage;
    default: return false;
    }
}

/// The flag of a plain ribbon; none for the other kinds.
std::optional<bool> RibbonFlag(const Store::ItemPresentationInfo& info, SpecialAdvertType type) {
    switch (type) {
    case SpecialAdvertType::megaDeal: return info.megaDeal;
    case SpecialAdvertType::bestPrice: return info.bestPrice;
    case SpecialAdvertType::popular: return info.popular;
    case SpecialAdvertType::bestSeller: return info.bestSeller;
    case SpecialAdvertType::sale: return info.sale;
    case SpecialAdvertType::hot: return info.hot;
    case SpecialAdvertType::singleOffer: return info.singleOffer;
    default: return std::nullopt;
    }
}

/// The value that a computed badge shows; throws when the items cannot be compared.
std::string ComputedValue(SpecialAdvertType type, const Store::IapItem& item, const Store::IapItem& compare) {
    // Both items are measured in the main content and the first currency of the item on offer, so
    // that the prices and amounts below can be set against each other.
    const CurrencyType content = item.GetSignificantContent();
    const CurrencyType currency = item.firstCurrencyType();
    const Decimal p1 = item.GetPrice(currency);
    const Decimal p2 = compare.GetPrice(currency);
    const Decimal c1 = item.CountContent(content);
    const Decimal c2 = compare.CountContent(content);
    if (type == SpecialAdvertType::discountAmountByID || type == SpecialAdvertType::discountPercentageByID) {
        // What the item's content would cost at the compare item's rate. With p1 = 8 and c1 = 200
        // against p2 = 5 and c2 = 100 this is 5 * 200 / 100 = 10, so the discount is 2, or 20
        // percent.
        const Decimal same = p2 * c1 / c2;
        const Decimal discount = same - p1;
        if (type == SpecialAdvertType::discountAmountByID)
            return discount.ToString() + compare.currency;
        return (discount * 100 / same).Round().ToString();
    }
    // The content that the item's price would buy at the compare item's rate. With the same
    // numbers it is 100 * (8 / 5) = 160, so the bonus is 40, or 25 percent.
    const Decimal equal = c2 * (p1 / p2);
    const Decimal bonus = c1 - equal;
    if (type == SpecialAdvertType::contentAmountByID)
        return bonus.ToString();
    return (bonus * 100 / equal).Round().ToString();
}

} // namespace

void SpecialAdvertContainer::InitAdverts(const Store::ItemPresentationInfo& info, bool isNew) {
    // The search runs once; badges added below the object later are not picked up.
    if (!initialized) {
        initialized = true;
        for (SpecialAdvert* advert : GetObject().GetAllBelow<SpecialAdvert>(Search::all))
            advertList.emplace_back(advert);
    }
    for (const Ref<SpecialAdvert>& ref : advertList) {
        if (!ref)
            continue;
        SpecialAdvert& advert = *ref;
        const SpecialAdvertType type = advert.type();
        // This tests whether the optional holds a value, not whether the flag is true. A ribbon
        // whose flag is false still enters here and is hidden by Init.
        if (const std::optional<bool> flag = RibbonFlag(info, type)) {
            advert.Init(*flag, {}, CurrencyType::undef);
        } else if (type == SpecialAdvertType::newItem) {
            advert.Init(isNew, {}, CurrencyType::undef);
        } else if (type == SpecialAdvertType::temporary) {
            // The flag alone is not enough: with an empty timer id the badge stays hidden.
            const bool timed = info.temporary && !info.timerId.empty();
            advert.Init(timed, {}, CurrencyType::undef);
            if (timed)
                advert.SetTimer(info.timerId);
        } else if (ComputedFlag(info, type)) {
            // SetAdvert can return false before it has touched the badge, for instance on an empty
            // id, so the badge is hidden here.
            if (!SetAdvert(advert, info.GetStoreId(), info.itemIdToCompareItem))
                advert.Init(false, {}, CurrencyType::undef);
        } else {
            // Also reached by a computed badge whose flag is off.
            advert.Init(false, {}, CurrencyType::undef);
        }
    }
}

bool SpecialAdvertContainer::SetAdvert(SpecialAdvert& advert, const std::string& itemId, const std::string& compareId) {
    if (itemId.empty() || compareId.empty())
        return false;
    const Store::IapItem* item = Store::IngameStore::GetItem(itemId);
    const Store::IapItem* compare = Store::IngameStore::GetItem(compareId);
    if (compare == nullptr) {
        Log::Error("SpecialAdvertContainer.SetAdvert: compareItem not found: {}", compareId);
        return false;
    }
    try {
        // Thrown so that a missing item ends in the same catch as a failed computation.
        if (item == nullptr)
            throw std::invalid_argument("no item");
        if (advert.type() == SpecialAdvertType::comparePriceByID) {
            const CurrencyType currency = item->firstCurrencyType();
            // The currency switches on the matching currencyDependents. The other calls pass
            // undef, which hides the parts tied to a real currency.
            advert.Init(true, compare->GetPriceAsString(currency), currency);
            return true;
        }
        advert.Init(true, ComputedValue(advert.type(), *item, *compare), CurrencyType::undef);
        return true;
    } catch (const std::exception&) {
        advert.Init(false, {}, CurrencyType::undef);
        return false;
    }
}

} // namespace vetora::StoreUI
