#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// What a look of a species eats; premium food is chosen by it.
VETORA_ENUM(FeedingClass, undef, none, carnivore, piscivore, insectivore, herbivore, frugivore, granivore, COUNT);

} // namespace vetora
