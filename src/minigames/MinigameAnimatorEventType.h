#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// What a prop's animator tells the running minigame when it leaves a state.
VETORA_ENUM(MinigameAnimatorEventType, done, stitch1, stitch2, stitch3, down, up);

} // namespace vetora
