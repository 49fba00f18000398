#pragma once

#include "store/CurrencyType.h"

#include <string>

namespace vetora {

/// One completed purchase or grant.
struct PurchaseData {
    std::string id;
    int amount = 1;
    /// False for a restore, a grant or a bundle's content.
    bool purchase = false;
    /// Empty for a restore.
    std::string currency;
    CurrencyType currencyType = CurrencyType::undef;
    std::string phase;
};

} // namespace vetora
