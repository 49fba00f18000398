#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The buttons of the minigame screens.
VETORA_ENUM(MinigameButtonID, undef, close, toggle_examination_areas);

} // namespace vetora
