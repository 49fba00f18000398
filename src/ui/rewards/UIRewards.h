#pragma once

#include "engine/base/Enum.h"

namespace vetora {

VETORA_ENUM(FlyingObjectType, undef, coin, xp, item, diamond, foodQualityPlus, foodQualityMinus, carePlus, careMinus,
            conditionPlus, conditionMinus, comfortPlus, unlock, decoItem, COUNT);

/// Flies rewards to their counters and credits them on the way.
class UIRewards {
public:
    /// From the middle of the screen.
    static void Add(FlyingObjectType /*type*/, int /*count*/) {}
};

} // namespace vetora
