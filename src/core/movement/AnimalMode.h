#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// Where a patient is, measured from its box: in the room, on its way out or in through the flap, or in the run.
VETORA_ENUM(AnimalMode, inside, transition_in, transition_out, outside, minigame);

} // namespace vetora
