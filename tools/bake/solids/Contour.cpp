/*
 * Builds flat outlines with a normal at each point, and fills loops with triangles. Fineness
 * decides the number of steps, and Arc and RoundCorners place points accordingly. RoundCorners
 * walks the edges in order, adding a straight piece and then the bend that follows it, so the
 * points come out ready to be joined one to the next. Triangulate works on bare positions and
 * returns indices into the loop it was given.
 */
#include "bake/solids/Contour.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vetora {
namespace {

constexpr int mostSteps = 128;

// Heading along +x gives (0, -1).
Vec2 RightOf(Vec2 direction) {
    return Normalized(Vec2(direction.y, -direction.x));
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

void AddStraight(Contour& contour, Vec2 from, Vec2 to, Vec2 normal, const Fineness& fineness) {
    const int steps = fineness.StepsAlong(glm::distance(from, to));
    // Both ends are included, so where two edges meet at a sharp corner the position appears
    // twice, once with each normal.
    for (int step = 0; step <= steps; ++step)
        contour.push_back({Lerp(from, to, static_cast<float>(step) / steps), normal});
}

/// The points between the two ends of a rounded corner.
void AddBend(Contour& contour, Vec2 from, Vec2 corner, Vec2 to, const Fineness& fineness) {
    const int steps = fineness.StepsAround(glm::distance(from, corner), AngleBetween(corner - from, to - corner));
    // The bend is a quadratic curve that leaves and arrives along the edges, so its normals run on
    // from theirs. Its ends are skipped because the straight pieces already hold them.
    for (int step = 1; step < steps; ++step) {
        const float t = static_cast<float>(step) / steps;
        const Vec2 a = Lerp(from, corner, t);
        const Vec2 b = Lerp(corner, to, t);
        contour.push_back({Lerp(a, b, t), RightOf(b - a)});
    }
}

} // namespace

int Fineness::StepsAround(float radius, float degrees) const {
    const float perTurn = detail * (5 + 24 * std::sqrt(radius * scale));
    // At detail 1 and a scaled radius of 0.25 a full turn has 17 steps, so 90 degrees get 4. The
    // lower bound keeps a step under 100 degrees, and its small addition gives an angle of 0 one
    // step.
    return Clamp(RoundToInt(perTurn * degrees / 360), CeilToInt(degrees / 100 + 0.001F), mostSteps);
}

int Fineness::StepsAlong(float length) const {
    // The small subtraction keeps a length of exactly 3 cells from becoming 4 steps through
    // rounding noise.
    return Clamp(CeilToInt(length * scale / cell - 0.001F), 1, mostSteps);
}

Contour Arc(Vec2 center, float radius, float from, float to, const Fineness& fineness) {
    Contour arc;
    const int steps = fineness.StepsAround(radius, to - from);
    for (int step = 0; step <= steps; ++step) {
        const float angle = Lerp(from, to, static_cast<float>(step) / steps) * radiansPerDegree;
        const Vec2 normal{std::cos(angle), std::sin(angle)};
        arc.push_back({center + normal * radius, normal});
    }
    return arc;
}

Contour RoundCorners(const std::vector<Vec2>& corners, bool closed, float rounding, const Fineness& fineness) {
    const std::size_t edges = closed ? corners.size() : corners.size() - 1;
    const auto at = [&](std::size_t index) { return corners[index % corners.size()]; };
    const auto near = [&](Vec2 corner, Vec2 other) {
        // Stopping at the middle keeps the two bends of a short edge from overlapping: a rounding
        // of 0.8 on an edge of 1 starts at 0.5.
        return Lerp(corner, other, std::min(rounding / glm::distance(corner, other), 0.5F));
    };
    Contour contour;
    for (std::size_t edge = 0; edge < edges; ++edge) {
        const Vec2 a = at(edge);
        const Vec2 b = at(edge + 1);
        const bool bends = closed || edge + 1 < edges;
        AddStraight(contour, closed || edge > 0 ? near(a, b) : a, bends ? near(b, a) : b, RightOf(b - a), fineness);
        if (bends && rounding > 0)
            AddBend(contour, near(b, a), b, near(b, at(edge + 2)), fineness);
    }
    if (closed)
        contour.push_back(contour.front());
    return contour;
}

float SignedArea(const std::vector<Vec2>& loop) {
    float area = 0;
    for (std::size_t index = 0; index < loop.size(); ++index)
        area += Cross(loop[index], loop[(index + 1) % loop.size()]);
    return area;
}

std::vector<unsigned> Triangulate(const std::vector<Vec2>& loop) {
    std::vector<unsigned> left(loop.size());
    std::iota(left.begin(), left.end(), 0U);
    std::vector<unsigned> indices;
    // Cuts off one convex corner at a time. A full round of misses means that no corner can be
    // cut, so the loop ends with the triangles found so far.
    for (std::size_t tip = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++tip) {
        tip %= left.size();
        const unsigned before = left[(tip + left.size() - 1) % left.size()];
        const unsigned after = left[(tip + 1) % left.size()];
        const Vec2 a = loop[before];
        const Vec2 b = loop[left[tip]];
        const Vec2 c = loop[after];
        const auto blocks = [&](unsigned other) {
            const Vec2 p = loop[other];
            // Compared by position, so that a repeated point does not block the corner it
            // coincides with.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        if (Cross(b - a, c - b) <= 0 || std::ranges::any_of(left, blocks)) {
            ++misses;
            continue;
        }
        indices.insert(indices.end(), {before, left[tip], after});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
        misses = 0;
    }
    return indices;
}

} // namespace vetora
