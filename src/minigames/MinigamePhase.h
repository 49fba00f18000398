#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The steps of a minigame, which its class drives; the base reacts to waitForPlayer, done and finished.
VETORA_ENUM(MinigamePhase, waitForItem, waitForCam, waitForPlacement, waitForPlayer, waitForPicture, waitForRemoval,
            done, waitForCamBack, finished, waitForDelay);

} // namespace vetora
