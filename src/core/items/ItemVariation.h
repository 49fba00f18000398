#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The kinds of item. There are none yet.
VETORA_ENUM(ItemVariation, none);

} // namespace vetora
