#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// What the start-up scene's permission popup is showing.
VETORA_ENUM(PermissionRequestMode, off, request, warning);

} // namespace vetora
