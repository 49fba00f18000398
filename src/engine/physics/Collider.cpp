/*
 * Answers two questions about convex shapes: where a ray enters one, and whether two overlap. Cast
 * takes the ray into the object's space and leaves the shape itself to CastLocal. Overlaps and the
 * upright bounds need only the farthest point in a direction, which each shape gives through
 * FarthestLocal. A new shape therefore has to supply just those two, worked out around its centre.
 */
#include "engine/physics/Collider.h"

#include "engine/scene/Object.h"
#include "engine/scene/Roster.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_float3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vetora {
namespace {

float LengthSquared(Vec3 v) {
    return glm::dot(v, v);
}

// The origin is relative to the sphere's centre, and the result counts lengths of the direction,
// which need not be 1. From (0, 0, -5) along (0, 0, 2) with radius 1, the closest approach is at
// 2.5 and the entry at 2, where z is -1.
std::optional<float> EnterSphere(Vec3 origin, Vec3 direction, float radius) {
    const float speedSquared = LengthSquared(direction);
    if (speedSquared == 0)
        return std::nullopt;
    // Measured from the point of closest approach, which stays exact for a tiny sphere far away.
    const float closest = -glm::dot(origin, direction) / speedSquared;
    const float depthSquared = radius * radius - LengthSquared(origin + direction * closest);
    if (depthSquared < 0)
        return std::nullopt;
    const float entry = closest - std::sqrt(depthSquared / speedSquared);
    // A negative entry means that the ray starts inside the sphere or has already passed it.
    return entry >= 0 ? std::optional(entry) : std::nullopt;
}

} // namespace

std::optional<float> Collider::Cast(const Ray& ray) const {
    const glm::mat3 axes(GetObject().WorldMatrix());
    // Zero, subnormal, infinite and NaN determinants all fail this test, so the inverse below is
    // never taken of a flattened matrix.
    if (!std::isnormal(glm::determinant(axes)))
        return std::nullopt;
    const glm::mat3 toLocal = glm::inverse(axes);
    // The direction is not normalized again, so a distance along the local ray is the same number
    // along the world ray, whatever the scale.
    return CastLocal({toLocal * (ray.origin - WorldCenter()), toLocal * ray.direction});
}

bool Collider::UprightBounds::Apart(const UprightBounds& other) const {
    return glm::any(glm::greaterThan(glm::abs(middle - other.middle), half + other.half));
}

bool Collider::Overlaps(const Collider& other, const UprightBounds& bounds) const {
    // Most pairs lie far apart, and their upright bounds show that at a fraction of the walk below.
    const UprightBounds otherBounds = other.WorldBounds();
    if (bounds.Apart(otherBounds))
        return false;
    // Gilbert's method: walk towards the shortest gap between the shapes until a plane parts them. Shapes that no plane
    // parts after this many steps are as good as touching.
    constexpr int mostSteps = 200;
    constexpr float touchingSquared = 1e-8F;
    Vec3 gap = bounds.middle - otherBounds.middle;
    // Shapes with the same centre start with no gap and count as overlapping at once. That also
    // keeps a zero direction away from Farthest, which normalizes it.
    for (int step = 0; step < mostSteps && LengthSquared(gap) > touchingSquared; ++step) {
        // The difference of the two shapes' points that reaches least far along the gap. If even
        // that one lies ahead, a plane across the gap parts the shapes.
        const Vec3 extreme = Farthest(-gap) - other.Farthest(gap);
        if (glm::dot(gap, extreme) > 0)
            return false;
        // Moves to the point nearest zero on the line from gap to extreme: (2, 0, 0) and (0, 2, 0)
        // give a share of 4/8 and so (1, 1, 0). The test above keeps the share between 0 and 1, so
        // it needs no clamp.
        gap = Lerp(gap, extreme, glm::dot(gap, gap - extreme) / LengthSquared(gap - extreme));
    }
    return true;
}

Vec3 Collider::WorldCenter() const {
    return GetObject().ToWorld(center);
}

Vec3 Collider::WorldHalfExtent() const {
    // Every shape is symmetric about its centre, so its farthest points along the axes give its upright bounds. Only
    // the turn and the scale of the transform move a point away from the centre.
    const glm::mat3 turn(GetObject().WorldMatrix());
    Vec3 half{};
    for (int axis = 0; axis < 3; ++axis) {
        // A row of the matrix, which is the world axis seen from the object's space. A row of
        // zeros means that the shape is flat along that axis, and its half stays 0.
        const Vec3 local(turn[0][axis], turn[1][axis], turn[2][axis]);
        const float length = glm::length(local);
        if (length > 0)
            half[axis] = std::abs((turn * FarthestLocal(local / length))[axis]);
    }
    return half;
}

Vec3 Collider::Farthest(Vec3 direction) const {
    // A vector on the left multiplies by the transpose, which is what carries a direction back so
    // that the farthest local point is also the farthest in the world, even under uneven scale.
    const Vec3 local = glm::normalize(direction) * glm::mat3(GetObject().WorldMatrix());
    const float length = glm::length(local);
    return GetObject().ToWorld(length > 0 ? center + FarthestLocal(local / length) : center);
}

void Collider::OnEnabled() {
    Roster<Collider>::Add(this);
}

void Collider::OnDisabled() {
    Roster<Collider>::Remove(this);
}

std::optional<float> SphereCollider::CastLocal(const Ray& ray) const {
    return EnterSphere(ray.origin, ray.direction, radius);
}

Vec3 SphereCollider::FarthestLocal(Vec3 direction) const {
    return glm::normalize(direction) * radius;
}

std::optional<float> BoxCollider::CastLocal(const Ray& ray) const {
    // Each axis narrows the stretch of the ray that lies between two opposite faces. For a box of
    // size 2, a ray from (-3, 0, 0) along x enters at 2 and leaves at 4.
    float exit = std::numeric_limits<float>::infinity();
    float entry = -exit;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = std::abs(size[axis]) / 2;
        // A ray parallel to these faces would divide by zero; it either misses outright or is not
        // limited by this axis.
        if (ray.direction[axis] == 0) {
            if (std::abs(ray.origin[axis]) > half)
                return std::nullopt;
            continue;
        }
        const float low = (-half - ray.origin[axis]) / ray.direction[axis];
        const float high = (half - ray.origin[axis]) / ray.direction[axis];
        entry = std::max(entry, std::min(low, high));
        exit = std::min(exit, std::max(low, high));
    }
    return entry >= 0 && entry <= exit ? std::optional(entry) : std::nullopt;
}

Vec3 BoxCollider::FarthestLocal(Vec3 direction) const {
    return glm::sign(direction) * glm::abs(size) / 2.F;
}

std::optional<float> CapsuleCollider::CastLocal(const Ray& ray) const {
    const int along = static_cast<int>(axis);
    const Vec3 pole = Pole();
    // The pole has one component, so the clamp finds the nearest point of the core line. Without
    // this check a ray starting between the caps would report entering one of them from within.
    if (glm::distance(ray.origin, glm::clamp(ray.origin, -pole, pole)) < radius)
        return std::nullopt;

    Ray across = ray;
    // Without its part along the axis, the ray meets an endless cylinder just as it would a
    // sphere. A ray along the axis is left with no direction, gets no hit here and is decided by
    // the caps.
    across.origin[along] = across.direction[along] = 0;
    std::optional<float> nearest = EnterSphere(across.origin, across.direction, radius);
    if (nearest && std::abs(ray.At(*nearest)[along]) > pole[along])
        nearest.reset();
    for (const Vec3 cap : {pole, -pole})
        if (const auto entry = EnterSphere(ray.origin - cap, ray.direction, radius); entry)
            nearest = std::min(*entry, nearest.value_or(*entry));
    return nearest;
}

Vec3 CapsuleCollider::FarthestLocal(Vec3 direction) const {
    return glm::sign(direction) * Pole() + glm::normalize(direction) * radius;
}

Vec3 CapsuleCollider::Pole() const {
    Vec3 pole{};
    // A height of 2 and a radius of 0.5 put the pole at 0.5. A height below the diameter gives 0,
    // and the capsule becomes a sphere.
    pole[static_cast<int>(axis)] = std::max(height / 2 - radius, 0.F);
    return pole;
}

std::optional<float> QuadCollider::CastLocal(const Ray& ray) const {
    if (ray.direction.z == 0)
        return std::nullopt;
    const float distance = -ray.origin.z / ray.direction.z;
    const bool within = Box2{-size / 2.F, size / 2.F}.Contains(Vec2(ray.At(distance)));
    return distance >= 0 && within ? std::optional(distance) : std::nullopt;
}

Vec3 QuadCollider::FarthestLocal(Vec3 direction) const {
    return glm::sign(direction) * Vec3(size / 2.F, 0);
}

} // namespace vetora
