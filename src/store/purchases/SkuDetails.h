#pragma once

#include "engine/base/Decimal.h"
#include "store/catalogue/IapState.h"

#include <string>

namespace vetora::Store {

/// What the device's store says of one product: its price, and whether the player holds a receipt for it.
struct SkuDetails {
    /// The product id, which is the catalogue id.
    std::string id;
    std::string price;
    std::string currency;
    Decimal priceValue;
    IapState state = IapState::undef;
};

} // namespace vetora::Store
