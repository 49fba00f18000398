#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// What a condition tests.
VETORA_ENUM(ConditionType, undef, none, animalAvailable, questCompleted, levelMin, levelMax, season, questValue,
            holiday, holidayAndSeason, unpurchasedAnimalBoxes);

} // namespace vetora
