#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// Only in `free` does the player pan and zoom. Entering `fix` also stops a pan that is still coasting.
VETORA_ENUM(CamMode, none, free, fix, orbit, off);

} // namespace vetora
