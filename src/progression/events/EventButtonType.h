#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The in-game screen's buttons that tell of something waiting.
VETORA_ENUM(EventButtonType, undef, dailyBonus, helper, newAnimal, newPostcard, lexicon, wheelOfFortune,
            newAnimalUnpurchased, treatmentReady, report);

} // namespace vetora
