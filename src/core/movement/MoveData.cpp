/*
 * Yaw arithmetic in degrees that brings its results back into one turn, so that differences across
 * the 180 seam stay short.
 */
#include "core/movement/MoveData.h"

#include <cmath>

namespace vetora {

float NormalizeYaw(float yaw) {
    if (!std::isfinite(yaw))
        return 0;
    yaw = std::fmod(yaw, 360.F);
    if (yaw > 180)
        yaw -= 360;
    else if (yaw < -180)
        yaw += 360;
    return yaw;
}

float YawTurn(float from, float to) {
    // From 170 to -170 the difference is 340, which normalizes to -20: a turn of 20.
    return std::abs(NormalizeYaw(from - to));
}

float MoveData::CalculateAngle(Vec3 from, Vec3 to) {
    Vec2 way(to.x - from.x, to.z - from.z);
    if (glm::length(way) <= 1e-5F)
        way = {};
    return NormalizeYaw(90 - std::atan2(way.y, way.x) * degreesPerRadian);
}

} // namespace vetora
