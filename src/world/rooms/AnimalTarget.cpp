/*
 * Works out where a patient stops for a marker and which way it faces.
 */
#include "world/rooms/AnimalTarget.h"

#include "engine/scene/Object.h"

namespace vetora {

float AnimalTarget::rotation() const {
    return GetObject().Euler().y;
}

Vec3 AnimalTarget::StopPoint(Vec3 startPos) const {
    Vec3 point = GetObject().Position();
    // From (0, 0, 0) to a marker at (10, 0, 0), offset 2 stops at (8, 0, 0). A start on the marker
    // has no direction, so the offset is dropped.
    if (offset != 0) {
        const Vec3 distance = point - startPos;
        const float length = glm::length(distance);
        const Vec3 direction = length > 0.00001F ? distance / length : Vec3{};
        point -= direction * offset;
    }
    return point;
}

MoveData AnimalTarget::GetMoveData(Vec3 startPos) const {
    return {StopPoint(startPos), rotation(), ignoreOrientation};
}

float AnimalTarget::GetDistance(Vec3 startPos) const {
    return glm::length(StopPoint(startPos) - startPos);
}

} // namespace vetora
