#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The graphics quality that the game runs at.
VETORA_ENUM(QualityLevel, undef, low, medium, high);

} // namespace vetora
