/*
 * Checks how the coarser levels of a mesh are made, on solids built from outline text. All levels
 * index the one vertex list of their mesh, so the helpers for bounds, area and closedness take a
 * list of indices and work alike on the full mesh and on each level. Some tests then change the
 * shade of the vertices and have the levels made again, to see that shade is either kept or
 * counted in a level's error.
 */
#include "bake/levels/Levels.h"
#include "bake/solids/Solids.h"
#include "engine/content/Outline.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace vetora {
namespace {

// The text goes below the model as its first child, so any further line in it must bring its own
// indentation of two spaces. The levels are already part of the result.
ModelData Solid(const std::string& lines, const std::string& occlusion = "0") {
    return BuildSolids(
        ParseOutline("model thing ground=false occlusion=" + occlusion + "\n  " + lines, "things.vet").at(0));
}

// Visits only the vertices that are indexed, as a coarser level leaves others of the shared list
// unused. Throws if there are no indices.
ModelBounds BoundsOf(const ModelMesh& mesh, const std::vector<std::uint32_t>& indices) {
    const Vec3 first = mesh.vertices.at(indices.at(0)).position;
    ModelBounds bounds{first, first};
    for (const std::uint32_t index : indices) {
        bounds.min = glm::min(bounds.min, mesh.vertices.at(index).position);
        bounds.max = glm::max(bounds.max, mesh.vertices.at(index).position);
    }
    return bounds;
}

// Half the length of the cross product of two sides, added up over the triangles.
float Area(const ModelMesh& mesh, const std::vector<std::uint32_t>& indices) {
    float area = 0;
    for (std::size_t corner = 0; corner < indices.size(); corner += 3) {
        const Vec3 a = mesh.vertices.at(indices[corner]).position;
        area += glm::length(glm::cross(mesh.vertices.at(indices[corner + 1]).position - a,
                                       mesh.vertices.at(indices[corner + 2]).position - a)) /
                2;
    }
    return area;
}

/// Each edge of a closed surface has two triangles, one going each way. Faces that meet may differ in the last bits.
bool IsClosed(const ModelMesh& mesh, const std::vector<std::uint32_t>& indices) {
    using Point = std::array<long, 3>;
    // Compares places rather than indices, because several vertices can share one place. Rounding
    // to a ten-thousandth makes nearly equal places the same key.
    const auto pointOf = [&](std::uint32_t index) {
        const Vec3 at = mesh.vertices.at(index).position * 1e4F;
        return Point{std::lround(at.x), std::lround(at.y), std::lround(at.z)};
    };
    std::multiset<std::pair<Point, Point>> edges;
    // The second index is the next corner of the same triangle, wrapping at its end: corner 5 is
    // followed by 3.
    for (std::size_t corner = 0; corner < indices.size(); ++corner)
        edges.insert({pointOf(indices[corner]), pointOf(indices[corner - corner % 3 + (corner + 1) % 3])});
    // Exactly one partner is asked for, so a hole fails with none and a doubled face with two.
    return std::ranges::all_of(edges, [&](const auto& edge) { return edges.count({edge.second, edge.first}) == 1; });
}

struct Case {
    std::string lines;
    /// The coarsest level has at most this many triangles.
    std::size_t mostTriangles;
};

TEST(CollapserTest, FlatSolidsKeepTheirOutlineSurfaceAndShadeWhileTheyLoseTriangles) {
    const std::vector<Case> cases{
        {"box 2,1,3 bevel=0 cell=.1", 12},
        {"box 2,1,3 bevel=.05 cell=.25 detail=.5", 200},
        {"extrude -1,0 1,0 1,1 0,1.5 -1,1 depth=.2 bevel=0 cell=.1", 24},
        {"box 2,1,3 bevel=0 cell=.1 color=#204080 fade=#f0e0c0", 40},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.lines);
        // The trip through the packed form means that the levels checked are those that a loaded
        // file would have.
        const ModelData model = ModelData::Unpack(Solid(test.lines).Pack());
        const ModelMesh& mesh = model.meshes.at(0);
        ASSERT_FALSE(mesh.coarser.empty()) << mesh.indices.size() / 3 << " triangles";
        // Remembered because a level has to be closed only where the full mesh was.
        const bool closed = IsClosed(mesh, mesh.indices);
        const ModelBounds full = BoundsOf(mesh, mesh.indices);
        const float fullArea = Area(mesh, mesh.indices);
        std::size_t before = mesh.indices.size();
        for (const ModelDetail& detail : mesh.coarser) {
            EXPECT_LT(detail.indices.size(), before);
            EXPECT_GE(detail.shadedError, detail.error);
            const ModelBounds bounds = BoundsOf(mesh, detail.indices);
            // Each corner of the box may move by the stray along each axis.
            EXPECT_LE(glm::distance(bounds.min, full.min) + glm::distance(bounds.max, full.max),
                      2 * std::sqrt(3.F) * detail.error + 1e-4F);
            // For the box of 2 by 1 by 3 with an area of 22 this allows a difference of 1.1.
            EXPECT_NEAR(Area(mesh, detail.indices), fullArea, 0.05F * fullArea);
            EXPECT_TRUE(!closed || IsClosed(mesh, detail.indices)) << "no crack opens";
            before = detail.indices.size();
        }
        // For the first box the limit of 12 is two triangles for each of its six sides, the fewest
        // that can form it.
        EXPECT_LE(mesh.coarser.back().indices.size() / 3, test.mostTriangles);
        EXPECT_LT(mesh.coarser.front().shadedError, 1e-3F) << "the first level drops only what cannot be seen";
    }
}

TEST(CollapserTest, ASpotOfShadeStaysOrCountsAsError) {
    ModelData model = Solid("quad 2,2 cell=.1");
    ModelMesh& mesh = model.meshes.at(0);
    // The vertex nearest to the origin, well inside the face, where no outline would keep it.
    const auto spot = static_cast<std::uint32_t>(
        std::ranges::min_element(mesh.vertices, {}, [](const ModelVertex& v) { return glm::length(v.position); }) -
        mesh.vertices.begin());
    mesh.vertices[spot].occlusion = 255;
    // The levels that came with the solid were made before the spot existed, so they have to be
    // made again.
    AddCoarserLevels(model);
    ASSERT_FALSE(mesh.coarser.empty());
    EXPECT_TRUE(std::ranges::count(mesh.coarser.front().indices, spot)) << "the first level loses nothing that shows";
    for (const ModelDetail& detail : mesh.coarser) {
        // A coarser level may drop the spot, but then its error must say so.
        if (!std::ranges::count(detail.indices, spot)) {
            EXPECT_GT(detail.shadedError, 0.05F) << "the spot is a cell wide";
        }
    }
}

TEST(CollapserTest, ALevelThatCallsItselfUnseenShowsEveryVertexsShade) {
    // Shade that curves across the face, which flat triangles only follow in narrow strips.
    ModelData model = Solid("quad 2,2 cell=.1");
    ModelMesh& mesh = model.meshes.at(0);
    for (ModelVertex& vertex : mesh.vertices)
        vertex.occlusion = static_cast<std::uint8_t>(255 * vertex.position.x * vertex.position.x);
    AddCoarserLevels(model);
    ASSERT_FALSE(mesh.coarser.empty());
    const ModelDetail& unseen = mesh.coarser.front();
    // Only a level that claims almost no visible error is held to the comparison below.
    ASSERT_LT(unseen.shadedError, 1e-3F);
    EXPECT_LT(unseen.indices.size(), mesh.indices.size() / 2);
    // Goes through the vertices of the full mesh, including those the level no longer uses, and
    // works out the shade the level shows at each place.
    for (const ModelVertex& wanted : mesh.vertices) {
        std::optional<float> shade;
        for (std::size_t corner = 0; corner < unseen.indices.size() && !shade; corner += 3) {
            const ModelVertex& a = mesh.vertices.at(unseen.indices[corner]);
            const ModelVertex& b = mesh.vertices.at(unseen.indices[corner + 1]);
            const ModelVertex& c = mesh.vertices.at(unseen.indices[corner + 2]);
            const Vec3 ab = b.position - a.position;
            const Vec3 ac = c.position - a.position;
            const Vec3 ap = wanted.position - a.position;
            const float bb = glm::dot(ab, ab);
            const float bc = glm::dot(ab, ac);
            const float cc = glm::dot(ac, ac);
            // Solves for the weights v and w with which the sides ab and ac lead from a to the
            // wanted point. This is the divisor of both; for a triangle without area it is zero,
            // and the comparisons below then turn the triangle down.
            const float below = bb * cc - bc * bc;
            const float v = (cc * glm::dot(ap, ab) - bc * glm::dot(ap, ac)) / below;
            const float w = (bb * glm::dot(ap, ac) - bc * glm::dot(ap, ab)) / below;
            // The small slack lets a vertex on the edge between two triangles belong to at least
            // one of them. The first triangle found ends the search.
            if (v >= -1e-4F && w >= -1e-4F && v + w <= 1 + 1e-4F)
                shade = (1 - v - w) * a.occlusion + v * b.occlusion + w * c.occlusion;
        }
        ASSERT_TRUE(shade) << "the level covers the whole face";
        // The mix of the three corners is what flat shading across the triangle shows, and 5 of
        // 255 steps is about 2 percent.
        EXPECT_NEAR(*shade, wanted.occlusion, 5.F) << "at " << wanted.position.x << ", " << wanted.position.z;
    }
}

TEST(CollapserTest, TexturedFacesKeepTheirCoordinates) {
    const ModelData model = Solid("material painted texture=ui/icons/paw\n  quad 2,2 cell=.2 material=painted");
    const ModelMesh& mesh = model.meshes.at(0);
    ASSERT_FALSE(mesh.coarser.empty());
    // Coordinates that grow evenly over a flat face survive its two last triangles.
    EXPECT_EQ(mesh.coarser.back().indices.size(), 6U);
}

} // namespace
} // namespace vetora
