#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <vector>

namespace vetora {

/// An ellipsoid, which is also the frame in which rings and paints are laid out.
struct Oval {
    Vec3 center{};
    Vec3 radii{1};
    /// From the model's axes to its own.
    Quat unturn = noRotation;

    Vec3 ToLocal(Vec3 point) const { return unturn * (point - center); }
    /// Negative inside. Exact in its sign, and close to the truth near the surface.
    float Distance(Vec3 point) const;
    Oval Mirrored() const;
};

struct Shell;

/// One lump of clay.
struct Shape {
    enum class Kind { ball, ring, cone, layer };

    Kind kind = Kind::ball;
    /// A ring lies flat, with its radii in x and z and half its height in y. A cone only starts at the centre.
    Oval oval;
    Vec3 end{};
    /// At a cone's start and end; the first is half the thickness of a ring, or the thickness of a layer.
    Vec2 radius{};
    int bone = 0;
    /// An index into the palette.
    int color = 0;
    /// How far it melts into what was there before.
    float blend = 0;
    bool cuts = false;
    /// A piece of the same tube as the shape before, which it joins without a bulge.
    bool continues = false;
    /// The width of the curls on its surface; 0 is smooth.
    float wool = 0;
    /// What a layer lies on, inside its `oval`.
    std::shared_ptr<const Shell> under;

    float Distance(Vec3 point) const;
    /// Around the `oval`'s centre.
    float Reach() const;
};

Vec3 Mirrored(Vec3 point);
/// The distance to the nearest of some points that are strewn through space, about one to each unit cube.
float DistanceToStrewn(Vec3 point);
/// `steps` points for each span of a smooth curve through all of `knots`, and the last knot.
std::vector<Vec4> CurveThrough(const std::vector<Vec4>& knots, int steps);

} // namespace vetora
