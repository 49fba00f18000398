#pragma once

#include "store/catalogue/CurrencyType.h"

#include <string>

namespace vetora::Store {

/// One completed purchase or grant, as the store announces it. `purchase` is true only for what the player has just
/// paid for; a grant, a restored purchase and the things of a bundle are no purchase.
class PurchaseData {
public:
    /// A grant.
    PurchaseData(std::string id, int amount);
    /// Paid with money; without a currency code, before the device has told the prices, it is no purchase.
    PurchaseData(std::string id, std::string sku, std::string currencyCode, float price, int amount, std::string phase);
    /// Paid in the game; with `undef` it is no purchase.
    PurchaseData(std::string id, std::string sku, CurrencyType type, float price, int amount, std::string phase);

    const std::string& id() const { return id_; }
    const std::string& sku() const { return sku_; }
    /// An ISO 4217 code, "coins", "diamonds", or empty.
    const std::string& currency() const { return currency_; }
    float price() const { return price_; }
    int amount() const { return amount_; }
    bool purchase() const { return purchase_; }
    CurrencyType currencyType() const { return currencyType_; }
    /// The offer phase at the time; empty when there was none.
    const std::string& phase() const { return phase_; }

private:
    std::string id_;
    std::string sku_;
    std::string currency_;
    float price_ = 0;
    int amount_ = 0;
    bool purchase_ = false;
    CurrencyType currencyType_ = CurrencyType::undef;
    std::string phase_;
};

} // namespace vetora::Store
