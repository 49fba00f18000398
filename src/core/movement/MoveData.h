#pragma once

#include "engine/base/Math.h"

namespace vetora {

/// A pose of a patient: where it stands, and its yaw in degrees about the vertical axis.
struct MoveData {
    Vec3 pos{};
    float rot = 0;
    /// On reaching this pose the patient need not turn to `rot`.
    bool ignoreOrientation = false;

    /// The heading over the ground from one point to another, in -180..180: 0 looks along +z, 90 along +x. Points
    /// that lie on top of each other give 90.
    static float CalculateAngle(Vec3 from, Vec3 to);
};

/// By whole turns into -180..180.
float NormalizeYaw(float yaw);
/// The size of the shorter turn between two yaws, 0..180.
float YawTurn(float from, float to);

} // namespace vetora
