#pragma once

#include "engine/base/Enum.h"

namespace vetora::StoreUI {

/// The look of one entry of the store screen; each has a template.
VETORA_ENUM(StoreEntryStyle, undef, smallAnimal, smallItem, largeOffer, largeCurrency, smallCurrency, inventory,
            dailyVideo);

} // namespace vetora::StoreUI
