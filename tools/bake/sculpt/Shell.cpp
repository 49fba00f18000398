/*
 * Joins a list of shapes into one distance field and answers questions about it: surface
 * direction, ray hits, bounds, colour and bone weights. Distance folds the shapes in list order,
 * and Normal, Settle and Cast are built on it alone. ColorAt and Skin go back to the single shapes
 * instead, because the melted distance no longer tells which shape a point belongs to.
 */
#include "bake/sculpt/Shell.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vetora {
namespace {

constexpr float far = 1000;
/// How much farther than the nearest shape another may be and still pull at the skin, or tint it.
constexpr float skinReach = 0.06F;
constexpr float colorReach = 0.008F;

/// A minimum whose crease is filled, with no jump in curvature that the light would show.
float Melt(float a, float b, float blend) {
    // Where both distances are equal, the result drops by a quarter of `blend`: 0.04 gives a width
    // of 0.06 and a drop of 0.01. A blend of 0 is a plain minimum.
    const float width = 1.5F * blend;
    const float overlap = width > 0 ? std::max(1 - std::abs(a - b) / width, 0.F) : 0;
    return std::min(a, b) - overlap * overlap * overlap * width / 6;
}

} // namespace

float Shell::Distance(Vec3 point) const {
    float distance = far;
    for (auto next = shapes.begin(); next != shapes.end();) {
        const Shape& first = *next;
        float own = first.Distance(point);
        // Pieces of one tube are joined by a plain minimum first, and the group then melts in with
        // the `blend` and `cuts` of its first piece.
        while (++next != shapes.end() && next->continues)
            own = std::min(own, next->Distance(point));
        // Negating before and after turns the minimum into a maximum, which carves. A cut only
        // affects shapes earlier in the list.
        distance = first.cuts ? -Melt(-distance, own, first.blend) : Melt(distance, own, first.blend);
    }
    return distance;
}

Vec3 Shell::Normal(Vec3 point) const {
    constexpr float step = 0.003F;
    Vec3 slope{};
    // The four corners add up to zero, so the distance itself cancels and only its slope remains,
    // for four samples rather than six.
    for (const Vec3 corner : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)})
        slope += corner * Distance(point + corner * step);
    return Normalized(slope / step);
}

Vec3 Shell::Settle(Vec3 point) const {
    return point - Normal(point) * Distance(point);
}

std::optional<Vec3> Shell::Cast(const Ray& ray) const {
    float travelled = 0;
    for (int step = 0; step < 400 && travelled < far; ++step) {
        const float distance = Distance(ray.At(travelled));
        if (distance < 0.0001F)
            return ray.At(travelled);
        // The field is not an exact distance everywhere, so the ray advances by less than it is
        // told, lest it jump through the skin.
        travelled += 0.7F * distance;
    }
    return std::nullopt;
}

ModelBounds Shell::Bounds() const {
    // Starts inside out, so that the first shape sets both corners; with no shapes it stays that
    // way.
    ModelBounds bounds{Vec3(far), Vec3(-far)};
    for (const Shape& shape : shapes) {
        const float reach = shape.Reach() + shape.blend;
        bounds = {glm::min(bounds.min, shape.oval.center - reach), glm::max(bounds.max, shape.oval.center + reach)};
    }
    return bounds;
}

Color Shell::ColorAt(Vec3 point, const Palette& palette) const {
    Color color = palette[shapes.front().color];
    if (std::ranges::all_of(shapes, [&](const Shape& shape) { return shape.color == shapes.front().color; }))
        return color;
    float nearest = far;
    for (const Shape& shape : shapes) {
        const float distance = shape.Distance(point);
        // An equal distance to the earlier shapes mixes half and half. A cut colours its own wall
        // fully and fades out 0.016 away from it.
        const float cover = shape.cuts ? colorReach - distance : nearest - distance;
        color = Lerp(color, palette[shape.color], SmoothStep(InverseLerp(-colorReach, colorReach, cover)));
        if (!shape.cuts)
            nearest = std::min(nearest, distance);
    }
    return color;
}

void Shell::Skin(ModelVertex& vertex, Vec3 point) const {
    std::array<float, ModelData::mostBones> distances{};
    distances.fill(far);
    for (const Shape& shape : shapes)
        if (!shape.cuts)
            distances.at(shape.bone) = std::min(distances.at(shape.bone), shape.Distance(point));
    std::array<std::uint8_t, ModelData::mostBones> bones{};
    std::iota(bones.begin(), bones.end(), 0);
    std::ranges::stable_sort(bones, {}, [&](std::uint8_t bone) { return distances.at(bone); });

    Vec4 pulls{};
    for (int i = 0; i < 4; ++i) {
        const float nearness = Clamp01(1 - (distances.at(bones.at(i)) - distances.at(bones[0])) / skinReach);
        pulls[i] = nearness * nearness;
    }
    // The nearest bone has a pull of 1, so the sum is never zero. A second bone 0.03 farther has a
    // nearness of 0.5 and a pull of 0.25, which become 204 and 51.
    pulls *= 255 / (pulls.x + pulls.y + pulls.z + pulls.w);
    vertex.bones = {bones[0]};
    vertex.weights = {255};
    for (int i = 1; i < 4 && pulls[i] >= 1; ++i) {
        vertex.bones.at(i) = bones.at(i);
        vertex.weights.at(i) = static_cast<std::uint8_t>(pulls[i]);
        // The first bone gives up exactly what the others take, so the weights add up to 255
        // despite rounding down.
        vertex.weights[0] -= vertex.weights.at(i);
    }
}

} // namespace vetora
