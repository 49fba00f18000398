#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// Where the examination stands: the player may turn and tap only while it is `free`.
VETORA_ENUM(ExaminationState, undef, free, atTarget, zoomIn, zoomOut, done);

} // namespace vetora
