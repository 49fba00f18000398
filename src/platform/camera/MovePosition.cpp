/*
 * Makes poses from camera targets and blends between two of them.
 */
#include "platform/camera/MovePosition.h"

#include "engine/scene/Object.h"
#include "platform/camera/CameraTarget.h"

#include <glm/ext/quaternion_geometric.hpp>

namespace vetora {

MovePosition::MovePosition(CameraTarget& target)
    : pos(target.GetObject().Position()), rot(target.GetObject().Rotation()), fov(target.FieldOfView()) {}

MovePosition MovePosition::Lerp(const MovePosition& from, const MovePosition& to, float progress) {
    const float t = Clamp01(progress);
    // A quaternion and its negative are the same rotation; taking the sign nearer to the start
    // makes the blend turn the short way.
    const Quat nearer = glm::dot(from.rot, to.rot) < 0 ? -to.rot : to.rot;
    // The weighted sum is shorter than a unit quaternion, hence the normalising.
    return {vetora::Lerp(from.pos, to.pos, t), glm::normalize(from.rot * (1 - t) + nearer * t),
            vetora::Lerp(from.fov, to.fov, t)};
}

} // namespace vetora
