#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// What a store receiver made of an unlock: `none` when the id is not its own.
VETORA_ENUM(UnlockType, undef, none, deco, item);

} // namespace vetora
