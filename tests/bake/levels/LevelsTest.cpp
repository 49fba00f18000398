/*
 * Checks the rules for a whole set of levels, from the finest to the coarsest: fewer indices each
 * time, errors that do not shrink, and levels for shadows at the end. The solids come from outline
 * text and arrive with their levels already made. Where a test edits the vertices it calls
 * AddCoarserLevels again, since the levels rest on the shade as well as on the shape.
 */
#include "bake/levels/Levels.h"

#include "bake/solids/Solids.h"
#include "engine/content/Outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace vetora {
namespace {

ModelData Solid(const std::string& lines) {
    return BuildSolids(ParseOutline("model thing ground=false occlusion=0\n  " + lines, "things.vet").at(0));
}

TEST(LevelsTest, ARoundMeshGetsEverCoarserLevelsThatSurviveTheFile) {
    const ModelData model = ModelData::Unpack(Solid("sphere 1 detail=2").Pack());
    const ModelMesh& mesh = model.meshes.at(0);
    ASSERT_GE(mesh.coarser.size(), 2U) << mesh.indices.size() / 3 << " triangles";
    // Each level is compared with the one before it, the first with the full mesh and an error of
    // 0.
    std::size_t before = mesh.indices.size();
    float error = 0;
    for (const ModelDetail& detail : mesh.coarser) {
        EXPECT_LT(detail.indices.size(), before);
        EXPECT_GE(detail.error, error);
        EXPECT_GE(detail.shadedError, detail.error);
        EXPECT_LT(detail.error, 0.2F) << "a level stays close to the full sphere of radius 1";
        before = detail.indices.size();
        error = detail.error;
    }
}

TEST(LevelsTest, TheShadowsLevelsKeepOnlyTheShape) {
    // Mottle lives on the vertices of the cells, which the levels that are seen keep.
    const ModelData model =
        ModelData::Unpack(Solid("box 2,1,3 bevel=0 cell=.1 color=#204080 mottle=#f0e0c0 patch=.3").Pack());
    const ModelMesh& mesh = model.meshes.at(0);
    ASSERT_GE(mesh.coarser.size(), 2U);
    // A shaded error of the largest float marks a level that is not meant to be seen. This finds
    // the first such level.
    const auto shadow = std::ranges::find_if(mesh.coarser, [](const ModelDetail& detail) {
        return detail.shadedError == std::numeric_limits<float>::max();
    });
    ASSERT_NE(shadow, mesh.coarser.end()) << "levels for the shadows come last";
    // A level that is seen has to come before it, which also makes the step back with std::prev
    // valid.
    ASSERT_NE(shadow, mesh.coarser.begin());
    EXPECT_GT(std::prev(shadow)->indices.size() / 3, 100U) << "what is seen keeps its mottle";
    EXPECT_LE(shadow->indices.size() * 3, std::prev(shadow)->indices.size()) << "the shadow's faces lose their cells";
    EXPECT_LT(shadow->error, 1e-4F);
    // Once the shadow levels begin, no level that is seen may follow.
    EXPECT_TRUE(std::all_of(shadow, mesh.coarser.end(), [](const ModelDetail& detail) {
        return detail.shadedError == std::numeric_limits<float>::max();
    }));
}

TEST(LevelsTest, SmallAndSeeThroughMeshesStayWhole) {
    // The box has few triangles, while the sphere is as fine as the one that gets levels above, so
    // only its see-through material can keep it whole. The two materials give two meshes.
    ModelData model = Solid("material glass transparent=true\n  box 1 bevel=0\n  sphere 1 detail=2 material=glass");
    ASSERT_EQ(model.meshes.size(), 2U);
    for (const ModelMesh& mesh : model.meshes)
        EXPECT_TRUE(mesh.coarser.empty()) << mesh.indices.size() / 3 << " triangles";
}

TEST(LevelsTest, ShadeThatALevelWouldLoseKeepsItsVerticesOrCountsAsItsError) {
    const ModelData plain = Solid("sphere 1 detail=2");
    ModelData model = plain;
    // Puts a hard border of shade around the sphere at x = 0.5, where the plain sphere has none.
    for (ModelMesh& mesh : model.meshes)
        for (ModelVertex& vertex : mesh.vertices)
            vertex.occlusion = vertex.position.x > 0.5F ? 255 : 0;
    AddCoarserLevels(model);
    const ModelDetail& plainFirst = plain.meshes.at(0).coarser.at(0);
    const ModelDetail& first = model.meshes.at(0).coarser.at(0);
    // Either outcome will do: more triangles are kept along the border than on the plain sphere,
    // or the error in shade clearly exceeds that of the shape.
    EXPECT_TRUE(first.indices.size() > plainFirst.indices.size() || first.shadedError > 2 * first.error)
        << first.indices.size() / 3 << " triangles against " << plainFirst.indices.size() / 3;
}

} // namespace
} // namespace vetora
