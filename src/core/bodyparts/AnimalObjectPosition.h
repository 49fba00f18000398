#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The places of a patient's body that treatments and examinations act on.
VETORA_ENUM(AnimalObjectPosition, undef, back, ear, chest, stomach, mouth, nose, leg_fore, leg_hind, stroke, animal,
            head, COUNT);

} // namespace vetora
