#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// Which sub manager serves the videos.
VETORA_ENUM(SubAdManagerType, mediation);

} // namespace vetora
