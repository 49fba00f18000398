/*
 * Scalar, angle, vector and rotation helpers that give a defined answer where the plain formula
 * would divide by zero or yield NaN. The public functions lean on a few private ones, which hold
 * the tolerances for short vectors and the limits of the casts. Nothing here keeps state.
 */
#include "engine/base/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>

namespace vetora {
namespace {

// NaN must go first: it passes through Clamp unchanged, and casting it to int is undefined.
int SaturateToInt(float whole) {
    if (std::isnan(whole))
        return 0;
    using Limits = std::numeric_limits<int>;
    // Clamped as double, because float cannot hold 2147483647: it would round up to 2147483648,
    // which overflows the cast.
    return static_cast<int>(Clamp<double>(whole, Limits::min(), Limits::max()));
}

template <class Vec>
Vec NormalizedOrZero(Vec v) {
    const float length = glm::length(v);
    return length > 1e-5F ? v / length : Vec{};
}

template <class Vec>
float UnsignedAngle(Vec a, Vec b) {
    // Rounding can push the cosine just past 1, where acos gives NaN; hence the clamp.
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    return lengths < 1e-15F ? 0 : std::acos(Clamp(glm::dot(a, b) / lengths, -1.F, 1.F)) * degreesPerRadian;
}

/// Rounding noise just below zero must not read as almost a full turn.
float PositiveDegrees(double radians) {
    const auto degrees = static_cast<float>(radians * degreesPerRadian);
    // For example, -90 becomes 270, but -0.0005 becomes 0.
    return degrees < -1e-3F ? degrees + 360 : std::max(degrees, 0.F);
}

} // namespace

float InverseLerp(float from, float to, float value) {
    // Works for falling ranges too: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float value, float target, float maxStep) {
    return std::abs(target - value) <= maxStep ? target : value + std::copysign(1.F, target - value) * maxStep;
}

float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

float Repeat(float value, float length) {
    // floor rounds down, so negatives wrap upwards: -30 with length 360 gives -30 + 360 = 330. The
    // clamp catches rounding at the ends.
    return Clamp(value - std::floor(value / length) * length, 0.F, length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

int RoundToInt(float value) {
    return SaturateToInt(std::nearbyint(value));
}

int FloorToInt(float value) {
    return SaturateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return SaturateToInt(std::ceil(value));
}

Vec2 Normalized(Vec2 v) {
    return NormalizedOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return NormalizedOrZero(v);
}

float AngleBetween(Vec2 a, Vec2 b) {
    return UnsignedAngle(a, b);
}

float AngleBetween(Vec3 a, Vec3 b) {
    return UnsignedAngle(a, b);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 half = degrees * (radiansPerDegree / 2);
    // The constructor takes w first, and the rightmost factor turns first.
    return Quat(std::cos(half.y), 0, std::sin(half.y), 0) * Quat(std::cos(half.x), std::sin(half.x), 0, 0) *
           Quat(std::cos(half.z), 0, 0, std::sin(half.z));
}

Vec3 ToEuler(Quat rotation) {
    // The columns are where the rotation takes the x, y and z axes, so axes[2] is the forward
    // direction.
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(axes[2].x, axes[2].z);
    // `level` is never negative, so the pitch starts within -90..90; looking 30 degrees up reads
    // as 330.
    const float pitch = PositiveDegrees(std::atan2(-axes[2].y, level));
    // Looking straight up or down, yaw and roll are the same turn; all of it goes to the yaw.
    if (level < 1e-5)
        return {pitch, PositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, PositiveDegrees(std::atan2(axes[2].x, axes[2].z)),
            PositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3{} ? noRotation : glm::angleAxis(degrees * radiansPerDegree, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{})
        return noRotation;
    // The cross product vanishes when `up` runs along `forward`. A steep `forward` then takes the
    // x axis less its part along `forward`; any other can use the world's up, which cannot be
    // parallel to it.
    Vec3 right = Normalized(glm::cross(up, forward));
    if (right == Vec3{})
        right = std::abs(forward.y) > 0.9F ? Normalized(rightAxis - forward * forward.x)
                                           : Normalized(glm::cross(upAxis, forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat Inverse(Quat rotation) {
    // The conjugate is the inverse only for a rotation of unit length.
    return glm::conjugate(rotation);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Box2 Box2::Intersection(const Box2& other) const {
    // Boxes that lie apart give crossed limits, which IsEmpty reports as empty.
    return {glm::max(min, other.min), glm::min(max, other.max)};
}

} // namespace vetora
