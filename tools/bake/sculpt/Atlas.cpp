/*
 * Cuts a hide into flat pieces, packs them into a square texture and records for each texel which
 * point of the body it shows. The constructor does all of this in order: CutUp groups the
 * triangles, Shelve is tried at ever smaller scales until the pieces fit, and then the vertices
 * are copied with their texture coordinates while Cover fills in the texels. Draw only reads the
 * finished texels, so one atlas can give several pictures.
 */
#include "bake/sculpt/Atlas.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace vetora {
namespace {

/// The texels painted around each piece, so that filtering does not reach its neighbours.
constexpr float margin = 4;

/// Neighbouring triangles that face along one axis. They also share their main bone, which keeps a piece from winding
/// over itself.
struct Piece {
    int axis = 0;
    std::vector<std::size_t> triangles;
    // Starts inside out, so that the first corner sets both ends. This relies on coordinates
    // staying within 1000 units.
    Box2 extent{Vec2(1000), Vec2(-1000)};
    // Where the lower end of the extent lands in the texture, in texels, with the margin already
    // added.
    Vec2 place{};

    Vec2 Flatten(Vec3 point) const { return {point[(axis + 1) % 3], point[(axis + 2) % 3]}; }
};

std::array<ModelVertex, 3> CornersOf(const ModelMesh& mesh, std::size_t triangle) {
    const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[3 * triangle + i]]; };
    return {corner(0), corner(1), corner(2)};
}

/// Twice the axis, plus one if it faces backwards along it.
int Facing(const std::array<ModelVertex, 3>& corners) {
    const auto& [a, b, c] = corners;
    // The cross product shrinks with the square of the edges: sides of 0.001 give about 1e-6,
    // which the factor brings back to around 1.
    const Vec3 flat = Normalized(glm::cross(b.position - a.position, c.position - a.position) * 1e6F);
    const Vec3 normal = flat * 2.F + Normalized(a.normal + b.normal + c.normal);
    const Vec3 size = glm::abs(normal);
    // A normal of (0.2, -0.9, 0.3) picks axis 1 and points backwards, which gives 3.
    const int axis = size.x > std::max(size.y, size.z) ? 0 : (size.y > size.z ? 1 : 2);
    return 2 * axis + (normal[axis] < 0 ? 1 : 0);
}

std::vector<Piece> CutUp(const ModelMesh& mesh) {
    // Each triangle points towards the leader of its group and at first leads itself. Groups merge
    // when one leader is pointed at another.
    std::vector<std::size_t> leaders(mesh.indices.size() / 3);
    std::iota(leaders.begin(), leaders.end(), 0);
    const auto leaderOf = [&](std::size_t triangle) {
        // Shortens the chain while walking it, so later searches stay quick.
        while (leaders[triangle] != triangle)
            triangle = leaders[triangle] = leaders[leaders[triangle]];
        return triangle;
    };
    std::map<std::tuple<std::uint32_t, int, int>, std::size_t> firstAtVertex;
    for (std::size_t triangle = 0; triangle < leaders.size(); ++triangle) {
        const auto corners = CornersOf(mesh, triangle);
        // The lowest of the three main bones, so that the order of the corners makes no
        // difference.
        const int bone = std::min({corners[0].bones[0], corners[1].bones[0], corners[2].bones[0]});
        for (std::size_t i = 3 * triangle; i < 3 * triangle + 3; ++i) {
            // The first triangle with this vertex, facing and bone stays in the map, and later
            // ones join its group. One shared vertex is enough, an edge is not needed.
            const auto first = firstAtVertex.try_emplace({mesh.indices[i], Facing(corners), bone}, triangle).first;
            const std::size_t leader = leaderOf(first->second);
            leaders[leaderOf(triangle)] = leader;
        }
    }

    // There is one slot per triangle, but only those of leaders are filled. The empty ones are
    // erased before sorting, as their extents are still inside out.
    std::vector<Piece> pieces(leaders.size());
    for (std::size_t triangle = 0; triangle < leaders.size(); ++triangle) {
        Piece& piece = pieces[leaderOf(triangle)];
        const auto corners = CornersOf(mesh, triangle);
        // Has to be set before Flatten is used. All triangles of a piece agree on it, because they
        // were joined by facing.
        piece.axis = Facing(corners) / 2;
        piece.triangles.push_back(triangle);
        for (const ModelVertex& corner : corners) {
            const Vec2 flat = piece.Flatten(corner.position);
            piece.extent = {glm::min(piece.extent.min, flat), glm::max(piece.extent.max, flat)};
        }
    }
    std::erase_if(pieces, [](const Piece& piece) { return piece.triangles.empty(); });
    // Stable, so that pieces of equal height keep the order of the mesh.
    std::ranges::stable_sort(pieces, std::greater(), [](const Piece& piece) { return piece.extent.Size().y; });
    return pieces;
}

/// Puts the pieces in rows, the tallest first, and tells whether they fit.
bool Shelve(std::vector<Piece>& pieces, float texelsPerUnit, float side) {
    Vec2 next{};
    float bottom = 0;
    for (Piece& piece : pieces) {
        // A piece 10.3 texels wide takes 11, plus 4 on either side, which makes 19.
        const Vec2 size = glm::ceil(piece.extent.Size() * texelsPerUnit) + 2 * margin;
        if (next.x + size.x > side)
            next = {0, bottom};
        piece.place = next + margin;
        next.x += size.x;
        bottom = std::max(bottom, next.y + size.y);
        // Also catches a piece that is too wide even for an empty row. The places set so far are
        // then worthless until another try succeeds.
        if (next.x > side || bottom > side)
            return false;
    }
    return true;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The two ends must differ, or this divides by zero. Cover ensures it by skipping triangles with
// hardly any area.
float DistanceToEdge(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    return glm::distance(point, Lerp(from, to, glm::dot(point - from, edge) / glm::dot(edge, edge)));
}

} // namespace

Atlas::Atlas(const Hide& hide, int side) : side(side), mesh{.skinned = true} {
    // Starting at the margin means that only triangles less than 4 texels away can claim a texel.
    texels.resize(static_cast<std::size_t>(side) * side, {.outside = margin});
    const auto width = static_cast<float>(side);
    std::vector<Piece> pieces = CutUp(hide.mesh);
    // At first one unit spans the whole texture, and each failed try takes 2% off.
    float texelsPerUnit = width;
    while (!Shelve(pieces, texelsPerUnit, width)) {
        texelsPerUnit *= 0.98F;
        if (texelsPerUnit < 8)
            throw std::runtime_error("the texture is too small for so rugged a surface");
    }

    for (const Piece& piece : pieces) {
        // Begun anew for each piece: a vertex on a cut needs different coordinates on either side,
        // while triangles within a piece go on sharing theirs.
        std::map<std::uint32_t, std::uint32_t> copies;
        for (const std::size_t triangle : piece.triangles) {
            for (std::size_t i = 3 * triangle; i < 3 * triangle + 3; ++i) {
                const auto [copy, isNew] = copies.try_emplace(hide.mesh.indices[i], mesh.vertices.size());
                if (isNew) {
                    shells.push_back(hide.shells[copy->first]);
                    ModelVertex& vertex = mesh.vertices.emplace_back(hide.mesh.vertices[copy->first]);
                    // With a place of 4 and 100 texels per unit, a point 0.5 units from the lower
                    // end lands on texel 54.
                    vertex.uv =
                        (piece.place + (piece.Flatten(vertex.position) - piece.extent.min) * texelsPerUnit) / width;
                }
                mesh.indices.push_back(copy->second);
            }
            Cover(CornersOf(mesh, mesh.indices.size() / 3 - 1), hide.shells[hide.mesh.indices[3 * triangle]]);
        }
    }
}

void Atlas::Cover(const std::array<ModelVertex, 3>& corners, int shell) {
    const auto width = static_cast<float>(side);
    const Vec2 a = corners[0].uv * width;
    const Vec2 b = corners[1].uv * width;
    const Vec2 c = corners[2].uv * width;
    // The sign depends on the winding. The shares below have the same sign, so dividing cancels it
    // and both windings work.
    const float area = Cross(b - a, c - a);
    if (std::abs(area) < 1e-4F)
        return;
    const Vec2 first = glm::max(glm::min(a, glm::min(b, c)) - margin, 0.F);
    const Vec2 last = glm::min(glm::max(a, glm::max(b, c)) + margin, width - 1);
    for (int y = FloorToInt(first.y), lastY = FloorToInt(last.y); y <= lastY; ++y) {
        for (int x = FloorToInt(first.x), lastX = FloorToInt(last.x); x <= lastX; ++x) {
            Texel& texel = texels[static_cast<std::size_t>(y) * side + x];
            // Already inside a triangle, which keeps it.
            if (texel.outside == 0)
                continue;
            const Vec2 p = Vec2(x, y) + 0.5F;
            // Beyond an edge a share turns negative, so the point found for a margin texel
            // continues the plane of the triangle.
            const Vec3 share = Vec3(Cross(b - p, c - p), Cross(c - p, a - p), Cross(a - p, b - p)) / area;
            const float outside =
                std::min({share.x, share.y, share.z}) >= 0
                    ? 0
                    : std::min({DistanceToEdge(p, a, b), DistanceToEdge(p, b, c), DistanceToEdge(p, c, a)});
            if (outside < texel.outside)
                texel = {corners[0].position * share.x + corners[1].position * share.y + corners[2].position * share.z,
                         shell, outside};
        }
    }
}

Picture Atlas::Draw(Color background, const std::function<Color(Vec3, int)>& colorAt, int step) const {
    const int drawn = side / step;
    Picture picture(drawn, drawn, Pixel::From(background));
    for (int y = 0; y < drawn; ++y)
        for (int x = 0; x < drawn; ++x) {
            // Takes the middle of each block: with a step of 4, the rows read are 2, 6, 10 and so
            // on.
            const auto row = static_cast<std::size_t>(y) * step + step / 2;
            const Texel& texel =
                texels[row * static_cast<std::size_t>(side) + static_cast<std::size_t>(x * step + step / 2)];
            if (texel.shell >= 0)
                picture.Data()[static_cast<std::size_t>(y * drawn + x)] =
                    Pixel::From(colorAt(texel.point, texel.shell));
        }
    return picture;
}

} // namespace vetora
