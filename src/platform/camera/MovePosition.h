#pragma once

#include "engine/base/Math.h"

namespace vetora {

class CameraTarget;

/// A camera pose in world space.
struct MovePosition {
    Vec3 pos{};
    Quat rot = noRotation;
    /// Vertical, in degrees.
    float fov = 50;

    MovePosition() = default;
    MovePosition(Vec3 pos, Quat rot, float fov) : pos(pos), rot(rot), fov(fov) {}
    MovePosition(Vec3 pos, Vec3 euler, float fov) : MovePosition(pos, FromEuler(euler), fov) {}
    /// Where the target is at this moment.
    explicit MovePosition(CameraTarget& target);

    /// `progress` is held to 0..1, and the rotation takes the shorter way.
    static MovePosition Lerp(const MovePosition& from, const MovePosition& to, float progress);
};

} // namespace vetora
