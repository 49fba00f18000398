#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace vetora {

struct ContourPoint {
    Vec2 position{};
    /// To the right of the way, which is outwards for a loop that runs counterclockwise.
    Vec2 normal{};
};

/// A line in the plane, to be swept into a surface. A sharp corner is two points with a normal each.
using Contour = std::vector<ContourPoint>;

/// How finely surfaces are cut into triangles.
struct Fineness {
    float detail = 1;
    /// The longest straight edge, so that baked light has vertices to live on.
    float cell = 1;
    /// What the shape is scaled by afterwards.
    float scale = 1;

    int StepsAround(float radius, float degrees) const;
    int StepsAlong(float length) const;
};

/// Angles count from +x towards +y.
Contour Arc(Vec2 center, float radius, float from, float to, const Fineness& fineness);
/// Each corner is rounded from `rounding` before it, but from no further than the middle of an edge. A closed contour
/// ends with its first point again. Neighbouring corners must differ.
Contour RoundCorners(const std::vector<Vec2>& corners, bool closed, float rounding, const Fineness& fineness);

/// Twice the area of a loop, which is negative if it runs clockwise.
float SignedArea(const std::vector<Vec2>& loop);
/// Three indices for each triangle of a counterclockwise loop that does not cross itself.
std::vector<unsigned> Triangulate(const std::vector<Vec2>& loop);

} // namespace vetora
