/*
 * Fills the record of a purchase or grant; the constructor chosen decides how the purchase flag
 * and the currency type are derived.
 */
#include "store/purchases/PurchaseData.h"

#include <utility>

namespace vetora::Store {

PurchaseData::PurchaseData(std::string id, int amount) : id_(std::move(id)), amount_(amount) {}

// Relies on the members' declaration order: `currency_` is set before `purchase_` tests it, and
// `purchase_` before `currencyType_`. The test reads the member because the parameter has been
// moved from by then.
PurchaseData::PurchaseData(std::string id, std::string sku, std::string currencyCode, float price, int amount,
                           std::string phase)
    : id_(std::move(id)), sku_(std::move(sku)), currency_(std::move(currencyCode)), price_(price), amount_(amount),
      purchase_(!currency_.empty()), currencyType_(purchase_ ? CurrencyType::money : CurrencyType::undef),
      phase_(std::move(phase)) {}

// Only diamonds and coins get a currency text here; the purchase flag depends on the type alone.
PurchaseData::PurchaseData(std::string id, std::string sku, CurrencyType type, float price, int amount,
                           std::string phase)
    : id_(std::move(id)), sku_(std::move(sku)), currency_(type == CurrencyType::diamonds ? "diamonds"
                                                          : type == CurrencyType::coins  ? "coins"
                                                                                         : ""),
      price_(price), amount_(amount), purchase_(type != CurrencyType::undef), currencyType_(type),
      phase_(std::move(phase)) {}

} // namespace vetora::Store
