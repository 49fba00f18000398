#pragma once

#include "engine/base/Enum.h"

namespace vetora::StoreUI {

/// What a badge of a store entry stands for. The first five are computed against another catalogue entry.
VETORA_ENUM(SpecialAdvertType, undef, comparePriceByID, discountAmountByID, discountPercentageByID, contentAmountByID,
            contentPercentageByID, megaDeal, bestPrice, popular, bestSeller, temporary, sale, hot, singleOffer, newItem,
            COUNT);

} // namespace vetora::StoreUI
