#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// What a species eats.
VETORA_ENUM(FeedingClass, undef, none, carnivore, piscivore, insectivore, herbivore, frugivore, granivore, COUNT);

} // namespace vetora
