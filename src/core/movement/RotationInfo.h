#pragma once

#include "engine/base/Fields.h"

namespace vetora {

/// How a patient turns, walking or on the spot, and how far it leans into the turn.
struct RotationInfo {
    /// Degrees per second.
    float rotateSpeed = 180;
    /// Per second, how fast the lean grows and relaxes.
    float directionSpeedIn = 4;
    float directionSpeedOut = 3;
    float directionMax = 1;

    VETORA_RECORD(RotationInfo, rotateSpeed, directionSpeedIn, directionSpeedOut, directionMax)
};

} // namespace vetora
