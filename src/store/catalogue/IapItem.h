#pragma once

#include "engine/base/Decimal.h"
#include "store/catalogue/Contents.h"
#include "store/catalogue/CurrencyType.h"
#include "store/catalogue/IapType.h"
#include "store/catalogue/NotificationInfo.h"
#include "store/catalogue/SkuData.h"
#include "store/catalogue/TrackingData.h"

#include <string>
#include <utility>
#include <vector>

namespace vetora::Store {

/// One entry of the store's catalogue: what it costs, in which currencies, and what it brings. A price of 0 or less
/// means that it is not sold for that currency; an entry with a device sku is sold for money.
struct IapItem {
    std::string id;
    int subCategory = 0;
    /// Former ids of this entry: a purchase stored or reported under one of them counts for this one.
    std::vector<std::string> oldIds;
    IapType type = IapType::standard;
    Contents contents;
    std::vector<NotificationInfo> notificationInfos;
    int priceCoins = 0;
    int priceDiamonds = 0;
    /// Decides whether the device's store may sell it again and again.
    bool consumable = false;
    bool onetimePurchasable = false;
    /// Only the store's buttons show it.
    bool locked = false;
    TrackingData tracking;
    SkuData sku;
    /// The device's localised price, and its number and ISO 4217 code; empty and 0 until the device has answered.
    std::string price;
    Decimal priceValue;
    std::string currency;
    int sortValue = 0;
    VETORA_RECORD(IapItem, id, subCategory, oldIds, type, contents, notificationInfos, priceCoins, priceDiamonds,
                  consumable, onetimePurchasable, locked, tracking, sku, price, priceValue, currency, sortValue)

    /// Money once the device has a price, else diamonds if it is sold for them, else coins.
    CurrencyType firstCurrencyType() const;
    Decimal firstCurrencyValue() const;
    std::string firstCurrencyString() const;
    /// Diamonds unless they are the first currency or not sold for, else coins; so it may equal the first.
    CurrencyType secondCurrencyType() const;
    Decimal secondCurrencyValue() const;
    std::string secondCurrencyString() const;
    bool hasSecondaryCurrency() const { return IsPurchasableFor(secondCurrencyType()); }

    bool IsPurchasableFor(CurrencyType type) const;
    bool isPurchasableForMoney() const { return IsPurchasableFor(CurrencyType::money); }
    bool isPurchasableForCoins() const { return IsPurchasableFor(CurrencyType::coins); }
    bool isPurchasableForDiamonds() const { return IsPurchasableFor(CurrencyType::diamonds); }

    /// Logs an error for a type that is no price, and gives 0.
    Decimal GetPrice(CurrencyType type) const;
    std::string GetPriceAsString(CurrencyType type) const;
    /// Coins, diamonds, or the number of things in the bundle; logs an error for any other type, and gives 0.
    int CountContent(CurrencyType type) const;
    /// What the purchase is mostly about: diamonds if there are at least as many as coins, then coins, then things.
    CurrencyType GetSignificantContent() const;
    std::vector<std::pair<std::string, int>> GetContentItems() const;
    /// Throws `std::domain_error` if there is none of the content.
    Decimal GetPricePerUnit(CurrencyType currencyType, CurrencyType content) const;
    void SetPricingInfos(Decimal newPriceValue, std::string newPrice, std::string newCurrency);
    /// The id, or for a bundle one of its things.
    bool Contains(const std::string& someId) const;
    bool HasIdOrSku(const std::string& someId) const;
    /// Higher sort values first.
    static int Compare(const IapItem& a, const IapItem& b);
};

} // namespace vetora::Store
