#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

#include <cstdint>
#include <limits>

// Space is left-handed with y up: yaw 0 looks along +z and yaw 90 along +x. Angles are degrees.
// glm leaves its types uninitialised by default, so write `Vec3 v{}` and `Quat q = noRotation`.
namespace vetora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979F;
inline constexpr float radiansPerDegree = pi / 180;
inline constexpr float degreesPerRadian = 180 / pi;

inline const Vec3 rightAxis{1, 0, 0};
inline const Vec3 upAxis{0, 1, 0};
inline const Vec3 forwardAxis{0, 0, 1};
inline const Quat noRotation{1, 0, 0, 0};

/// Unlike std::clamp, this is defined for crossed limits: `low` is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.F, 1.F);
}

/// Stays between `from` and `to`, whatever `t` is.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// `a + b`, held at the ends of int rather than wrapping round: counts read from a stored record may be anything.
constexpr int AddClamped(int a, int b) {
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<int>(Clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Where `value` lies between the two, from 0 to 1; 0 if they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float value, float target, float maxStep);
/// Eases 0..1 in and out.
float SmoothStep(float t);
/// `value` wrapped into 0..`length`.
float Repeat(float value, float length);
/// The shorter turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

/// Halves go to the even neighbour. All three saturate at the ends of int and turn NaN into 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// The zero vector if `v` is too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// The unsigned angle; 0 if either has no length.
float AngleBetween(Vec2 a, Vec2 b);
float AngleBetween(Vec3 a, Vec3 b);

/// Rolls about z, then pitches about x, then yaws about y.
Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose +z points along `forward`; no rotation if that has no length.
Quat LookRotation(Vec3 forward, Vec3 up = upAxis);
/// Along the shorter arc, with `t` held to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat Inverse(Quat rotation);

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

struct Ray {
    Vec3 origin{};
    Vec3 direction = forwardAxis;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An upright rectangle.
struct Box2 {
    Vec2 min{};
    Vec2 max{};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5F; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
    Box2 Intersection(const Box2& other) const;
    bool operator==(const Box2&) const = default;
};

} // namespace vetora
