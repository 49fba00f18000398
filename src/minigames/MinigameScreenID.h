#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The overlays of the minigame screen, one for each kind of minigame that has one.
VETORA_ENUM(MinigameScreenID, none, UNUSED, examination, rub, bandage, suturation, disinfection, pick, ultrasonic, xray,
            spirometry, cardiogram, weigh, COUNT);

} // namespace vetora
