/*
 * Turns one line of a model's source into a mesh. FindShapeKind looks the keyword up in a table,
 * and the function found there checks the measures and hands them to the builders in Shapes. Main
 * measures come from the values of the line, the rest from attributes, most of which have
 * defaults. The code after a Fail counts on it not returning.
 */
#include "bake/solids/ShapeReader.h"

#include <algorithm>

namespace vetora {
namespace {

float Smallest(Vec3 v) {
    return std::min({v.x, v.y, v.z});
}

float Positive(const Node& node, float measure) {
    // Written as a negation so that NaN fails as well; the upper limit turns infinity away.
    if (!(measure > 0 && measure < 1e6F))
        node.Fail("the measures of a " + node.keyword + " must be above 0");
    return measure;
}

float Measure(const Node& node, std::size_t index) {
    return Positive(node, node.Value<float>(index));
}

// Unlike Positive, this lets 0 through, which stands for a sharp edge or a pointed end.
float Optional(const Node& node, std::string_view key, float fallback) {
    const float value = node.Get(key, fallback);
    if (!(value >= 0 && value < 1e6F))
        node.Fail(std::string(key) + " must be 0 or more");
    return value;
}

/// Unless the line says otherwise, every edge is softened a little.
float Bevel(const Node& node, float thickness) {
    // The default grows with the thickness up to 0.16: a plate 0.08 thick gets 0.02, a block 1
    // thick gets 0.04.
    return Optional(node, "bevel", std::min(0.04F, thickness / 4));
}

float Sweep(const Node& node) {
    // More than a full turn counts as exactly 360, which ReadTorus relies on when it compares for
    // equality.
    return std::min(Positive(node, node.Get("arc", 360.F)), 360.F);
}

template <class Point>
std::vector<Point> Points(const Node& node, std::size_t fewest) {
    std::vector<Point> points;
    for (const std::string& value : node.values)
        points.push_back(node.Parse<Point>(value));
    // Only neighbours that repeat are dropped, as there is no direction between them. A path may
    // still come back to an earlier point, and the count below is that of the points left.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < fewest)
        node.Fail(node.keyword + " needs at least " + std::to_string(fewest) + " different points");
    return points;
}

ModelMesh ReadBox(const Node& node, const Fineness& fineness) {
    const Vec3 size = node.Value<Vec3>(0);
    return RoundedBox(size, Bevel(node, Positive(node, Smallest(size))), fineness);
}

ModelMesh ReadCylinder(const Node& node, const Fineness& fineness) {
    const float radius = Measure(node, 0);
    const float half = Measure(node, 1) / 2;
    // The keyword only picks the default: a cone with a `top` above 0 is a blunt one, a cylinder
    // with a `top` of 0 a pointed one.
    const float top = Optional(node, "top", node.keyword == "cone" ? 0 : radius);
    std::vector<Vec2> corners{{0, -half}, {radius, -half}, {top, half}};
    // With a top of 0 the last corner already lies on the axis, and another one there would repeat
    // it.
    if (top > 0)
        corners.emplace_back(0, half);
    return Lathe(RoundCorners(corners, false, Bevel(node, std::min(radius, 2 * half)), fineness), Sweep(node),
                 fineness);
}

ModelMesh ReadSphere(const Node& node, const Fineness& fineness) {
    const Vec3 radii = node.Value<Vec3>(0);
    Positive(node, Smallest(radii));
    const float largest = -Smallest(-radii);
    // Built round at the largest radius and then squeezed, so that the steps suit the widest
    // direction. Radii of 1, 2 and 0.5 give a ball of radius 2, scaled by 0.5, 1 and 0.25.
    ModelMesh mesh = Lathe(Arc({}, largest, -90, 90, fineness), Sweep(node), fineness);
    Transform(mesh, ComposeMatrix({}, noRotation, radii / largest));
    return mesh;
}

ModelMesh ReadCapsule(const Node& node, const Fineness& fineness) {
    const float radius = Measure(node, 0);
    // The second measure is the whole height, round ends included. A radius of 0.5 and a height of
    // 2 put the poles at -0.5 and 0.5, and a height of no more than twice the radius fails.
    const Vec3 pole = upAxis * Positive(node, Measure(node, 1) / 2 - radius);
    return Tube({-pole, pole}, radius, radius, fineness);
}

ModelMesh ReadTorus(const Node& node, const Fineness& fineness) {
    const float radius = Measure(node, 0);
    const float thickness = Measure(node, 1);
    // A full ring has no ends, so it is a circle turned about the axis. A part of one goes through
    // Tube instead, whose round ends close the cuts.
    if (Sweep(node) == 360)
        return Lathe(Arc({radius, 0}, thickness, -180, 180, fineness), 360, fineness);
    std::vector<Vec3> path;
    for (const ContourPoint& point : Arc({}, radius, 0, Sweep(node), fineness))
        path.emplace_back(point.position.x, 0, point.position.y);
    return Tube(path, thickness, thickness, fineness);
}

ModelMesh ReadLathe(const Node& node, const Fineness& fineness) {
    const Contour profile = RoundCorners(Points<Vec2>(node, 2), false, Optional(node, "round", 0.03F), fineness);
    return Lathe(profile, Sweep(node), fineness);
}

ModelMesh ReadExtrude(const Node& node, const Fineness& fineness) {
    std::vector<Vec2> corners = Points<Vec2>(node, 3);
    // The outline closes by itself, so a last point that repeats the first is dropped.
    if (corners.front() == corners.back())
        corners.pop_back();
    // Extrude needs a counterclockwise outline; the points may be given either way round.
    if (SignedArea(corners) < 0)
        std::ranges::reverse(corners);
    const float depth = Positive(node, node.Get<float>("depth"));
    const float bevel = Bevel(node, depth);
    // A bevel folds over itself at a corner that is tighter than it.
    const float rounding = std::max(Optional(node, "round", 0), 2 * bevel);
    return Extrude(RoundCorners(corners, true, rounding, fineness), depth, bevel, fineness);
}

ModelMesh ReadTube(const Node& node, const Fineness& fineness) {
    const float radius = Positive(node, node.Get<float>("radius"));
    return Tube(Points<Vec3>(node, 2), radius, Optional(node, "tip", radius), fineness);
}

ModelMesh ReadQuad(const Node& node, const Fineness& fineness) {
    const Vec2 size = node.Value<Vec2>(0);
    Positive(node, std::min(size.x, size.y));
    return Quad(size, fineness);
}

ModelMesh ReadDisc(const Node& node, const Fineness& fineness) {
    return Disc(Measure(node, 0), fineness);
}

} // namespace

const ShapeKind* FindShapeKind(std::string_view keyword) {
    // Built once and not changed afterwards, so the pointers handed out stay valid for as long as
    // the program runs.
    static const std::vector<ShapeKind> kinds{
        {"box", {"bevel"}, ReadBox},
        {"cylinder", {"bevel", "top", "arc"}, ReadCylinder},
        {"cone", {"bevel", "top", "arc"}, ReadCylinder},
        {"sphere", {"arc"}, ReadSphere},
        {"capsule", {}, ReadCapsule},
        {"torus", {"arc"}, ReadTorus},
        {"lathe", {"round", "arc"}, ReadLathe},
        {"extrude", {"depth", "bevel", "round"}, ReadExtrude},
        {"tube", {"radius", "tip"}, ReadTube},
        {"quad", {}, ReadQuad},
        {"disc", {}, ReadDisc},
    };
    const auto found = std::ranges::find(kinds, keyword, &ShapeKind::keyword);
    return found == kinds.end() ? nullptr : &*found;
}

} // namespace vetora
