#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// What a patient does.
VETORA_ENUM(AnimalState, undef, walking, idle, waiting, drink, eat, sleep, treat, busy, minigame, wakeup);

} // namespace vetora
