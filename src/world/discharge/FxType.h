#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// What an effect is for; a label that the effect itself never reads.
VETORA_ENUM(FxType, undef, examination_right, examination_wrong, discharge);

/// What ends an effect.
VETORA_ENUM(FxDestructionType, undef, never, animationDone, particlesDone, elapsedTime, soundDone);

} // namespace vetora
