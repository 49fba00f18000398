#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// What a state of a patient's animator reports.
VETORA_ENUM(AnimalAnimEventType, animationDone, animationStart, generateRandom, leaveAnimState, checkIdle, clearItem,
            spirometry);

/// A label that a state passes along with its events.
VETORA_ENUM(AnimalSpecialAnimationType, undef, idle, sleep, busy);

} // namespace vetora
