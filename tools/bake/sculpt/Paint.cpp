/*
 * Lays a paint's colour over what is below it at one point. Over folds a mirrored point onto the
 * region's side, asks EdgeDistance how far inside the paint it lies, and blends in the colour from
 * GradientAt by that distance.
 */
#include "bake/sculpt/Paint.h"

#include <algorithm>
#include <cmath>

namespace vetora {
namespace {

/// Negative where there is paint.
float EdgeDistance(const Paint& paint, Vec3 point) {
    const float outside = paint.region.Distance(point);
    if (paint.pattern == Paint::Pattern::solid || outside > paint.soft)
        return outside;
    // Patterns thin out towards the region's edge instead of being cut off.
    const Vec3 local = paint.region.ToLocal(point);
    const float level = glm::length(local / paint.region.radii);
    // Full width up to about 0.7 of the way out, then narrowing to nothing at the edge: at level
    // 0.9 the factor is 2 * (1 - 0.81) = 0.38.
    const float radius = 0.5F * paint.width * Clamp01(2 * (1 - level * level));
    if (paint.pattern == Paint::Pattern::stripes)
        return std::max(outside, std::abs(std::remainder(local.z, paint.every)) - radius);
    const float fromCenter = DistanceToStrewn(point / paint.every) * paint.every;
    return std::max({outside, fromCenter - radius, paint.hollow > 0 ? paint.hollow * radius - fromCenter : outside});
}

Color GradientAt(const Paint& paint, Vec3 point, const Palette& palette) {
    const int last = static_cast<int>(paint.colors.size()) - 1;
    const float height = InverseLerp(-paint.region.radii.y, paint.region.radii.y, paint.region.ToLocal(point).y);
    // Three colours at height 0.75 give 1.5, halfway between the second and the third.
    const float place = height * static_cast<float>(last);
    const int lower = FloorToInt(place);
    return Lerp(palette[paint.colors[lower]], palette[paint.colors[std::min(lower + 1, last)]],
                place - static_cast<float>(lower));
}

} // namespace

Color Paint::Over(Color below, Vec3 point, const Palette& palette) const {
    if (mirrored && point.x * region.center.x < 0)
        point = Mirrored(point);
    const float edge = EdgeDistance(*this, point);
    if (edge >= soft)
        return below;
    const Color color = GradientAt(*this, point, palette);
    // Runs from nothing at `soft` outside the edge to full cover at `soft` inside it.
    const float cover = opacity * color.a * SmoothStep(InverseLerp(soft, -soft, edge));
    const float alpha = cover + below.a * (1 - cover);
    // Dividing by the alpha keeps the paint's full colour over a clear ground, where cover and
    // alpha are equal.
    return alpha > 0 ? Lerp(below, color, cover / alpha).WithAlpha(alpha) : below;
}

} // namespace vetora
