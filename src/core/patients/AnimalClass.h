#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// A species' family, by which rooms and boxes admit a patient. Records store it by name.
VETORA_ENUM(AnimalClass, undef, none, all, small_cat, large_dog, large_bear, small_bear, small_horse, small_monkey,
            COUNT);

} // namespace vetora
