#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "platform/camera/CameraTarget.h"

namespace vetora {

/// One point of an examination area, seen when it faces the camera closely enough.
struct ExaminationTestPoint {
    /// Its forward direction points out of the body.
    Ref<Object> orientationIndicator;
    /// Degrees.
    float maxAngleToCam = 50;
    /// The camera's pose for looking at this point.
    Ref<CameraTarget> camPosition;
    /// Where the area's effect plays.
    Ref<Object> fxPosition;

    VETORA_RECORD(ExaminationTestPoint, orientationIndicator, maxAngleToCam, camPosition, fxPosition)

    float invAngle = 0;
    float lastAngle = 0;
    /// -1 when the point does not face the camera, else 1 when it faces it squarely down to 0 at the limit.
    float lastRelVal = -1;

    /// `towardsCamera` points from the patient to the camera. True when the point faces it within its limit.
    bool Test(Vec3 towardsCamera);
};

} // namespace vetora
