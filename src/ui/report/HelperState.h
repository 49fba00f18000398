#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// What a helper's row offers: the helper at work, for hire, too dear, or nothing to hire it for.
VETORA_ENUM(HelperState, undef, active, available, lowMoney, disabled);

} // namespace vetora
