#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The machines whose props a minigame hides or shows.
VETORA_ENUM(HidableObjectType, undef, ultrasonic, xRAy, LungTest, Cardio, Weigh, all, COUNT);

} // namespace vetora
