/*
 * Names the moments at which the wheel asks for a sound.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vetora {

VETORA_ENUM(WheelOfFortuneSoundID, undef, button, start, stop, stopJackpot, collect, notPossible);

} // namespace vetora
