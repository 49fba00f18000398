#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The buttons of the action bar, and their places in its table.
VETORA_ENUM(ActionButtonType, undef, UNUSED, clipboard, giveFood, giveWater, giveTreat, clean, flap, stroke, COUNT);

} // namespace vetora
