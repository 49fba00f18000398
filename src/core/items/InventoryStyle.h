#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// Which frame the item bar uses: `standard` drags items into the scene, `alternative` only reports taps.
VETORA_ENUM(InventoryStyle, undef, standard, alternative);

} // namespace vetora
