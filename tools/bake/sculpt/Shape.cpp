/*
 * Measures how far a point lies from one lump of clay, with a formula for each kind.
 * Shape::Distance picks the formula and then raises curls on the result, while a layer also asks
 * the Shell beneath it, so one call can run through many shapes. No state is kept between calls,
 * which makes the curls land in the same places each time. Smooth curves through knots are sampled
 * here too.
 */
#include "bake/sculpt/Shape.h"

#include "bake/sculpt/Shell.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vetora {
namespace {

constexpr float curlHeight = 0.4F;

Vec3 StrewnPoint(Vec3 cell) {
    std::uint32_t hash = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // The cast goes through int because turning a negative float straight into an unsigned
        // number is undefined.
        hash = (hash + static_cast<std::uint32_t>(static_cast<int>(cell[axis])) + 0x9e3779b9U) * 0x85ebca6bU;
        hash ^= hash >> 15U;
    }
    return cell + 0.2F + Vec3(hash & 255U, (hash >> 8U) & 255U, (hash >> 16U) & 255U) * (0.6F / 255);
}

float ConeDistance(const Shape& cone, Vec3 point) {
    const Vec3 axis = cone.end - cone.oval.center;
    const Vec3 offset = point - cone.oval.center;
    const float length = glm::length(axis);
    const float along = glm::dot(offset, axis) / length;
    const float aside = std::sqrt(std::max(glm::dot(offset, offset) - along * along, 0.F));
    // The nearest of the spheres that sweep the cone lies towards its thick end.
    const float slope = Clamp((cone.radius.y - cone.radius.x) / length, -0.999F, 0.999F);
    // With radii 0.1 and 0.4 on a length of 0.5, the slope is 0.6 and the nearest sphere sits 0.75
    // times `aside` further along. The clamp rounds off both ends. The two ends must differ, as
    // `length` divides.
    const float t = Clamp01((along + aside * slope / std::sqrt(1 - slope * slope)) / length);
    return glm::length(offset - axis * t) - Lerp(cone.radius.x, cone.radius.y, t);
}

float RingDistance(const Shape& ring, Vec3 point) {
    const Vec3 local = ring.oval.ToLocal(point);
    const Vec3 radii = ring.oval.radii;
    // Scaling by the smaller radius is exact for a circle and never overstates the distance to an
    // ellipse.
    const float outwards = (glm::length(Vec2(local.x / radii.x, local.z / radii.z)) - 1) * std::min(radii.x, radii.z);
    const float upwards = std::max(std::abs(local.y) - std::max(radii.y - ring.radius.x, 0.F), 0.F);
    return glm::length(Vec2(outwards, upwards)) - ring.radius.x;
}

/// Far outside its ellipsoid, a layer needs not ask the body below.
float LayerDistance(const Shape& layer, Vec3 point) {
    constexpr float farOutside = 0.03F;
    const float outside = layer.oval.Distance(point);
    // The larger distance keeps only what both hold: the body swollen by the thickness, and the
    // oval.
    return outside > farOutside ? outside : std::max(layer.under->Distance(point) - layer.radius.x, outside);
}

} // namespace

float Oval::Distance(Vec3 point) const {
    const Vec3 scaled = ToLocal(point) / radii;
    const float level = glm::length(scaled);
    const float steepness = glm::length(scaled / radii);
    // Dividing by the steepness undoes the stretching: for a sphere of radius 2 and a point 3
    // away, 1.5 * 0.5 / 0.75 gives 1. The centre has no steepness, so it takes the smallest
    // radius.
    return steepness > 0 ? level * (level - 1) / steepness : -std::min({radii.x, radii.y, radii.z});
}

Oval Oval::Mirrored() const {
    // A reflection in x keeps turns about x and reverses those about y and z.
    return {vetora::Mirrored(center), radii, Quat(unturn.w, unturn.x, -unturn.y, -unturn.z)};
}

float Shape::Distance(Vec3 point) const {
    float distance = 0;
    switch (kind) {
    case Kind::ball: distance = oval.Distance(point); break;
    case Kind::ring: distance = RingDistance(*this, point); break;
    case Kind::cone: distance = ConeDistance(*this, point); break;
    case Kind::layer: distance = LayerDistance(*this, point); break;
    }
    // Curls rise by at most 0.4 of `wool`, so farther out they could not reach the point and the
    // search is saved.
    if (wool > 0 && distance < 2 * wool) {
        const float fromCurl = DistanceToStrewn(point / wool);
        distance -= curlHeight * wool * std::max(1 - fromCurl * fromCurl, 0.F);
    }
    return distance;
}

float Shape::Reach() const {
    const float size =
        kind == Kind::cone ? glm::distance(oval.center, end) : std::max({oval.radii.x, oval.radii.y, oval.radii.z});
    return size + std::max(radius.x, radius.y) + curlHeight * wool;
}

Vec3 Mirrored(Vec3 point) {
    return {-point.x, point.y, point.z};
}

float DistanceToStrewn(Vec3 point) {
    const Vec3 first = glm::floor(point - 0.5F);
    float nearest = 1;
    for (unsigned corner = 0; corner < 8; ++corner) {
        const Vec3 cell = first + Vec3(corner & 1U, (corner >> 1U) & 1U, corner >> 2U);
        nearest = std::min(nearest, glm::distance(point, StrewnPoint(cell)));
    }
    return nearest;
}

std::vector<Vec4> CurveThrough(const std::vector<Vec4>& knots, int steps) {
    std::vector<Vec4> curve;
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        const Vec4 from = knots[i];
        const Vec4 to = knots[i + 1];
        const Vec4 leaving = i > 0 ? (to - knots[i - 1]) * 0.5F : to - from;
        const Vec4 arriving = i + 2 < knots.size() ? (knots[i + 2] - from) * 0.5F : to - from;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // A cubic whose slope at an inner knot is half the way between its neighbours, so
            // adjoining spans meet without a kink.
            curve.push_back(Lerp(from, to, SmoothStep(t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t)));
        }
    }
    // Spans leave out their own end, so 4 knots at 5 steps give 16 points. `knots` must not be
    // empty.
    curve.push_back(knots.back());
    return curve;
}

} // namespace vetora
