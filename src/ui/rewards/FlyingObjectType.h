#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The kinds of flying reward, and the currency of a price.
VETORA_ENUM(FlyingObjectType, undef, coin, xp, item, diamond, foodQualityPlus, foodQualityMinus, carePlus, careMinus,
            conditionPlus, conditionMinus, comfortPlus, unlock, decoItem, COUNT);

} // namespace vetora
