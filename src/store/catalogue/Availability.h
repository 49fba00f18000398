#pragma once

#include "engine/base/Enum.h"

namespace vetora::Store {

/// Whether the player may buy an item now. `undef` is an id that is not sold, or one with nobody to ask.
VETORA_ENUM(Availability, undef, available, maxPurchased, locked);

} // namespace vetora::Store
