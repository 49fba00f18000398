#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// What a marker on a patient's body is for.
VETORA_ENUM(AnimalObjectType, undef, collider, dockingPoint, injectionPosition, bandagePosition, suturationPosition,
            disinfectionPosition, tickPosition, rubPosition, bloodSamplePosition, thermometerPosition,
            ultrasonicPosition, xRayPosition, cardioPosition, weighPosition, spirometryPosition, COUNT);

} // namespace vetora
