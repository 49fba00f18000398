/*
 * Answers what a catalogue entry costs and what it brings. The first and second currency are
 * chosen from the prices that are set, and their number and text then come from `GetPrice` and
 * `GetPriceAsString` for that same choice. Until a money price above 0 is set through
 * `SetPricingInfos` or the record, the first currency is diamonds or coins.
 */
#include "store/catalogue/IapItem.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vetora::Store {

CurrencyType IapItem::firstCurrencyType() const {
    if (priceValue > 0)
        return CurrencyType::money;
    // Coins are the fallback even at a price of 0. With no money price, 50 diamonds and 200 coins,
    // diamonds come first and coins second.
    return priceDiamonds > 0 ? CurrencyType::diamonds : CurrencyType::coins;
}

Decimal IapItem::firstCurrencyValue() const {
    return GetPrice(firstCurrencyType());
}

std::string IapItem::firstCurrencyString() const {
    return GetPriceAsString(firstCurrencyType());
}

CurrencyType IapItem::secondCurrencyType() const {
    return priceDiamonds > 0 && firstCurrencyType() != CurrencyType::diamonds ? CurrencyType::diamonds
                                                                              : CurrencyType::coins;
}

Decimal IapItem::secondCurrencyValue() const {
    return GetPrice(secondCurrencyType());
}

std::string IapItem::secondCurrencyString() const {
    return GetPriceAsString(secondCurrencyType());
}

bool IapItem::IsPurchasableFor(CurrencyType type) const {
    switch (type) {
    // Goes by the sku and not by the price, so an entry counts as sold for money even before the
    // device has named a price.
    case CurrencyType::money: return !sku.skuGoogle.empty();
    case CurrencyType::coins: return priceCoins > 0;
    case CurrencyType::diamonds: return priceDiamonds > 0;
    default: return false;
    }
}

Decimal IapItem::GetPrice(CurrencyType type) const {
    switch (type) {
    case CurrencyType::money: return priceValue;
    case CurrencyType::diamonds: return priceDiamonds;
    case CurrencyType::coins: return priceCoins;
    default: Log::Error("IapItem.GetPrice: type {} selected!", NameOf(type)); return 0;
    }
}

std::string IapItem::GetPriceAsString(CurrencyType type) const {
    switch (type) {
    case CurrencyType::money: return price;
    case CurrencyType::diamonds: return std::to_string(priceDiamonds);
    case CurrencyType::coins: return std::to_string(priceCoins);
    // Gives an empty text without logging, unlike `GetPrice`.
    default: return {};
    }
}

int IapItem::CountContent(CurrencyType type) const {
    switch (type) {
    case CurrencyType::coins: return contents.coins;
    case CurrencyType::diamonds: return contents.diamonds;
    case CurrencyType::items: {
        // Summed in 64 bits and then clamped: two amounts of 2,000,000,000 give 2,147,483,647
        // instead of overflowing.
        std::int64_t sum = 0;
        for (const BundleContent& content : contents.items)
            sum += content.amount;
        return static_cast<int>(
            std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    default: Log::Error("IapItem.GetContentCount: type {} selected!", NameOf(type)); return 0;
    }
}

CurrencyType IapItem::GetSignificantContent() const {
    // 100 diamonds with 100 coins count as diamonds, 50 diamonds with 500 coins as coins.
    if (contents.diamonds > 0 && contents.diamonds >= contents.coins)
        return CurrencyType::diamonds;
    if (contents.coins > 0)
        return CurrencyType::coins;
    return contents.items.empty() ? CurrencyType::undef : CurrencyType::items;
}

std::vector<std::pair<std::string, int>> IapItem::GetContentItems() const {
    std::vector<std::pair<std::string, int>> pairs;
    for (const BundleContent& content : contents.items)
        pairs.emplace_back(content.id, content.amount);
    return pairs;
}

Decimal IapItem::GetPricePerUnit(CurrencyType currencyType, CurrencyType content) const {
    // For example, 100 diamonds for 500 coins make 0.2 diamonds a coin.
    return GetPrice(currencyType) / CountContent(content);
}

void IapItem::SetPricingInfos(Decimal newPriceValue, std::string newPrice, std::string newCurrency) {
    priceValue = newPriceValue;
    price = std::move(newPrice);
    currency = std::move(newCurrency);
}

bool IapItem::Contains(const std::string& someId) const {
    if (someId.empty())
        return false;
    if (someId == id)
        return true;
    // Things listed in an entry of another type are not searched.
    return type == IapType::bundle &&
           std::ranges::any_of(contents.items, [&](const BundleContent& content) { return content.id == someId; });
}

bool IapItem::HasIdOrSku(const std::string& someId) const {
    // Without the check for empty, an empty id would match each entry that has no sku.
    return !someId.empty() && (someId == id || someId == sku.skuGoogle);
}

int IapItem::Compare(const IapItem& a, const IapItem& b) {
    // A three-way result, negative when `a` goes first: sort values 20 and 10 give -1. A sort that
    // wants a bool has to test for less than 0, since 1 would count as true as well.
    if (a.sortValue > b.sortValue)
        return -1;
    return a.sortValue < b.sortValue ? 1 : 0;
}

} // namespace vetora::Store
