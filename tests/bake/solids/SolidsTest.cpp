/*
 * Builds solids from outline text and checks the geometry, nodes, shading and error messages. A
 * helper wraps the shape lines in a model, builds it and sends it through packing and unpacking,
 * so the expectations apply to what survives in the packed form. Volumes worked out by hand serve
 * as the proof that shapes are closed and wound outwards.
 */
#include "bake/solids/Solids.h"

#include "engine/content/Outline.h"

#include <gmock/gmock.h>

namespace vetora {
namespace {

ModelData Model(const std::string& lines, const std::string& settings = "ground=false occlusion=0") {
    ModelData model = BuildSolids(ParseOutline("model thing " + settings + "\n  " + lines, "things.vet").at(0));
    return ModelData::Unpack(model.Pack());
}

/// Right only for a surface that is closed and wound outwards; measured from off the centre, so that a hole shows.
float VolumeOf(const ModelMesh& mesh) {
    const auto corner = [&](std::size_t index) { return mesh.vertices[mesh.indices[index]].position + Vec3(3, 4, 5); };
    float volume = 0;
    for (std::size_t index = 0; index < mesh.indices.size(); index += 3)
        volume += glm::dot(corner(index), glm::cross(corner(index + 1), corner(index + 2))) / 6;
    return volume;
}

TEST(SolidsTest, ShapesAreClosedAndFaceOutwards) {
    // Some volumes need a second look. A box of 2 with bevel 1 is a ball of radius 1. Mirroring in
    // x and z makes four boxes of 6. The capsule's 3 is its whole length, leaving a cylinder of 2
    // between the caps. The half torus and the tube gain pi / 6 from two round ends of radius .5.
    // The lathe is a cylinder of pi less a hollow of pi / 8. The repeated boxes hold 2 each, and
    // their negative scale must not turn them inside out.
    const std::pair<std::string, float> cases[] = {
        {"box 1,2,3 bevel=0", 6},
        {"box 2 bevel=1", 4 * pi / 3},
        {"box 1,2,3 at=2,0,0 turn=10,20,30 mirror=xz", 24},
        {"cylinder 1 2", 2 * pi},
        {"cone 1 3", pi},
        {"sphere 1,.5,2", 4 * pi / 3},
        {"capsule .5 3", pi / 2 + pi / 6},
        {"torus 2 .5", pi * pi},
        {"torus 2 .5 arc=180", pi * pi / 2 + pi / 6},
        {"lathe 0,0 1,0 1,1 .5,1 .5,.5 0,.5", pi * 7 / 8},
        {"extrude 0,0 0,2 1,2 1,1 2,1 2,0 depth=.5", 1.5F},
        {"extrude 0,0 3,0 3,2 2,2 2,1 1,1 1,2 0,2 depth=1 bevel=0", 5},
        {"tube 0,0,0 0,2,0 0,4,0 radius=.5", pi + pi / 6},
        {"repeat 3 step=2,0,0 scale=-1,2,1\n    box 1", 6},
    };
    for (const auto& [lines, volume] : cases) {
        const ModelData model = Model(lines, "ground=false occlusion=0 detail=2 budget=20000");
        ASSERT_EQ(model.meshes.size(), 1U) << lines;
        // Flat facets cut a little off round shapes, hence the margin of 2 percent.
        EXPECT_NEAR(VolumeOf(model.meshes[0]), volume, volume * 0.02F) << lines;
    }
}

TEST(SolidsTest, NodesPivotWhereTheyAreWrittenAndTheRestIsMergedByMaterial) {
    const ModelData model = Model(R"(material paint color=#f00
  box 1 color=#0f0
  sphere .5 color=#00f gloss=1
  sphere .5 material=paint
  group at=10,0,0 turn=0,90,0 scale=2
    node Door at=0,0,1
      box 1 at=0,0,.5 bevel=0)");
    // Four shapes give three meshes: the first two merge although colour and gloss differ, while
    // the named material and the node keep theirs apart.
    ASSERT_EQ(model.meshes.size(), 3U);
    EXPECT_EQ(model.materials.at(model.meshes[1].material).name, "paint");
    EXPECT_EQ(model.meshes[2].node, model.FindNode("Door"));
    // The door's z of 1 is doubled by the group, turned onto x and moved by 10, which gives 12.
    // Its box reaches 1 further along z, so the far side ends at 10 + 2 * 2 = 14.
    EXPECT_NEAR(model.nodes.at(0).position.x, 12, 1e-4);
    EXPECT_NEAR(model.bounds.max.x, 14, 1e-4);
}

TEST(SolidsTest, AFloorDarkensTowardsAWallButNotBesideAMovingPart) {
    const ModelData model = Model("quad 6 cell=.25\n  box .2,2,6 at=-2.7,1,0\n  node Gate\n    box .2,2,6 at=2.7,1,0",
                                  "ground=false occlusion=1");
    // Finds the floor vertex at (x, 0, 0). The cells of .25 put one at each x asked for; -1 means
    // that none was there.
    const auto occlusionAt = [&](float x) {
        for (const ModelVertex& vertex : model.meshes.at(0).vertices)
            if (glm::distance(vertex.position, Vec3(x, 0, 0)) < 0.01F)
                return static_cast<int>(vertex.occlusion);
        return -1;
    };
    EXPECT_GT(occlusionAt(-2.5F), 80);
    EXPECT_GT(occlusionAt(-2.5F), occlusionAt(-2));
    EXPECT_EQ(occlusionAt(0), 0);
    // This spot is as close to the gate as -2.5 is to the wall, yet stays unshaded because the
    // gate hangs on a node.
    EXPECT_EQ(occlusionAt(2.5F), 0);
}

TEST(SolidsTest, TheContactShadowIsDarkBelowAndEndsUnseen) {
    // Passing settings replaces the defaults of the helper, so the ground is no longer switched
    // off.
    const ModelData model = Model("sphere .5 at=0,.5,0", "shadow=.6");
    ASSERT_EQ(model.materials.at(model.meshes.back().material).name, "shadow");
    for (const ModelVertex& vertex : model.meshes.back().vertices) {
        // Two borders of the shadow's uv range must be fully transparent, or its outline would
        // show. The ball touches the ground at the origin, where the shadow has to be dark.
        if (vertex.uv.x < 0.01F || vertex.uv.y > 0.99F) {
            EXPECT_EQ(vertex.color.a, 0);
        } else if (glm::length(vertex.position) < 0.15F) {
            EXPECT_GT(vertex.color.a, 100);
        }
    }
}

TEST(SolidsTest, FaultsAreRefusedWithTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"blob 1", "is no shape"},
        {"box 1 colour=#fff", "no attribute \"colour\""},
        {"box 1,0,1", "above 0"},
        {"box 1 scale=0", "must not be 0"},
        {"box 1 mirror=w", "mirror takes"},
        {"box 1 material=paint", "no material"},
        {"tube 1,1,1 1,1,1 radius=1", "2 different points"},
        {"sphere 1 detail=50", "budget of 6000"},
    };
    // The build runs inside a lambda, so that the matcher itself can catch the error and look for
    // both line and reason.
    for (const auto& fault : cases)
        EXPECT_THAT([&] { Model(fault.first); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr("things.vet:2"), testing::HasSubstr(fault.second))));
}

} // namespace

} // namespace vetora
