#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// What a group's animation reports of itself.
VETORA_ENUM(UIAnimEventType, visible, leftHide, switched, initialization, reinitialization, hidden, selected);

} // namespace vetora
