/*
 * Bakes small sculptures written as text and checks the models that come out. Most tests hand a
 * few extra lines to the fixture, which appends them to a common bug, runs the bakery over a
 * temporary project and returns its messages. The tests that load a model back from the out folder
 * first assert that this list is empty. One test swaps in a baker of its own to examine the bare
 * mesh, and the last leaves the bakery out and damages a packed model directly.
 */
#include "bake/Bakery.h"
#include "bake/sculpt/Hide.h"
#include "bake/sculpt/SculptBaker.h"
#include "engine/base/Files.h"
#include "support/TempFolder.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace vetora {
namespace {

constexpr std::string_view bug = R"(sculpt bug triangles=900 texture=256 markers=false
  colors fur=#f00 mark=#00f
  bone body 0,.5,0
  bone leg .2,.4,0 parent=body
  ball body fur body .3
  tube leg fur leg .08 leg+.1,-.35,0 .08
)";

class Sculpting : public testing::Test {
protected:
    // Each call rewrites the same bug.vet, so one test can bake several variants in turn. The
    // added lines bring their own indentation, two spaces to belong to the sculpt line.
    std::vector<std::string> Bake(const std::string& moreLines, void (*baker)(BakeTask&) = BakeSculpture) const {
        WriteFile(project / "content/bug.vet", std::string(bug) + moreLines);
        return Bakery(project.Path(), project / "out", {{"sculpt", baker}}).Bake([](int, int, const std::string&) {});
    }

    TempFolder project;
};

// Rounds down to the texel that holds uv: at 256 texels across, .5 gives 128. A uv has to stay
// below 1, which would already give index 256.
Pixel TexelAt(const Texture& texture, Vec2 uv) {
    const Vec2 place = uv * texture.Size();
    return texture.Pixels().At(FloorToInt(place.x), FloorToInt(place.y));
}

// Stands in for the real baker, so the expectations run in the middle of a bake and no model is
// written.
void ExpectClosedHide(BakeTask& task) {
    const Sculpture sculpture = Sculpture::Read(task.Source());
    const ModelMesh mesh = Hide::Wrap(sculpture, 0.02F, 900).mesh;
    EXPECT_THAT(mesh.indices.size() / 3, testing::AllOf(testing::Gt(800U), testing::Le(900U)));
    // Counts +1 for an edge in the direction it is walked and -1 for the reverse. In a closed mesh
    // the neighbouring triangle walks the edge the other way, so both entries end at 0; a hole or
    // a flipped triangle leaves a remainder.
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> balance;
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        // Walks round the triangle that holds index i. For i = 4 the triangle starts at 3, so step
        // 0 gives index 4, step 1 gives 5 and step 2 wraps to 3.
        const auto corner = [&](std::size_t step) { return mesh.indices[i / 3 * 3 + (i + step) % 3]; };
        const auto position = [&](std::size_t step) { return mesh.vertices[corner(step)].position; };
        ++balance[{corner(0), corner(1)}];
        --balance[{corner(1), corner(0)}];
        // The triple product is six times the signed volume between the origin and the triangle.
        // Each triangle is visited once per corner, hence 18 instead of 6. Inward winding would
        // make the sum negative.
        volume += glm::dot(position(0), glm::cross(position(1), position(2))) / 18;
        EXPECT_NEAR(sculpture.Body().Distance(position(0)), 0, 0.002F);
    }
    EXPECT_THAT(balance, testing::Each(testing::Pair(testing::_, 0)));
    // The ball of radius .3 alone holds about .113; the two legs add the rest.
    EXPECT_NEAR(volume, 0.125F, 0.01F);
}

TEST_F(Sculpting, WrapsTheShapesInAClosedMeshThatFacesOutwards) {
    EXPECT_THAT(Bake("", ExpectClosedHide), testing::IsEmpty());
}

TEST_F(Sculpting, EachLegFollowsItsOwnBone) {
    ASSERT_THAT(Bake("  eye mark .1,.6 .05,.05,.01"), testing::IsEmpty());
    const auto model = Resources(project / "out").Load<ModelData>("bug");
    EXPECT_LE(model->TriangleCount(), 900U);
    EXPECT_TRUE(model->materials.back().eye);
    // The left foot is the mirrored one, centred at x = -.3 with radius .08. The ball ends at -.3,
    // so this bound also proves the mirroring.
    EXPECT_NEAR(model->bounds.min.x, -0.38F, 0.01F);
    for (const ModelVertex& vertex : model->meshes[0].vertices) {
        EXPECT_EQ(std::accumulate(vertex.weights.begin(), vertex.weights.end(), 0), 255);
        // The ball reaches down to y = .2, so below .1 there is only leg, which must hang on one
        // bone with the full weight.
        if (vertex.position.y < 0.1F) {
            EXPECT_EQ(model->nodes[vertex.bones[0]].name, vertex.position.x < 0 ? "legL" : "legR");
            EXPECT_EQ(vertex.weights[0], 255);
        }
    }
}

TEST_F(Sculpting, AnEyeSeenFromAfarKeepsItsRimInFewerTriangles) {
    ASSERT_THAT(Bake("  eye mark .1,.6 .05,.05,.01"), testing::IsEmpty());
    const auto model = Resources(project / "out").Load<ModelData>("bug");
    const auto eyes = std::ranges::find_if(
        model->meshes, [&](const ModelMesh& mesh) { return model->materials.at(mesh.material).eye; });
    // The tests below dereference the iterator, so a missing eye has to end the test here.
    ASSERT_NE(eyes, model->meshes.end());
    ASSERT_EQ(eyes->coarser.size(), 1U) << "the eye keeps the level of its own";
    const ModelDetail& far = eyes->coarser.front();
    // At most a quarter of the triangles may remain.
    EXPECT_LE(far.indices.size() * 4, eyes->indices.size());
    EXPECT_GT(far.error, 0);
    EXPECT_GE(far.shadedError, far.error);
    EXPECT_LT(far.error, 0.01F) << "a fifth of the eye's width";
    // Both levels index the same vertices, so equal maxima mean that the coarse level still uses a
    // vertex on the outermost rim.
    const auto widest = [&](const std::vector<std::uint32_t>& indices) {
        float most = 0;
        for (const std::uint32_t index : indices)
            most = std::max(most, glm::length(eyes->vertices.at(index).uv));
        return most;
    };
    EXPECT_FLOAT_EQ(widest(far.indices), widest(eyes->indices)) << "the lids reach as far";
}

TEST_F(Sculpting, PaintsLooksAndOverlaysWhereTheyWerePut) {
    ASSERT_THAT(Bake("  look green fur=#0f0\n  paint mark 0,.8,0 .2\n  overlay sore\n    paint mark .3,0,0 .2"),
                testing::IsEmpty());
    Resources resources(project / "out");
    const auto model = resources.Load<ModelData>("bug_green");
    for (const ModelVertex& vertex : model->meshes[0].vertices) {
        // Signed distance to the painted ball: negative inside, positive outside. Vertices within
        // .03 of its edge are skipped, because their texel may lie on either side.
        const float fromMark = glm::distance(vertex.position, Vec3(0, 0.8F, 0)) - 0.2F;
        if (std::abs(fromMark) > 0.03F) {
            const Pixel expected = fromMark < 0 ? Pixel{0, 0, 255, 255} : Pixel{0, 255, 0, 255};
            EXPECT_EQ(TexelAt(*model->materials[0].material.texture, vertex.uv), expected);
        }
        // The overlay's ball has radius .2 around (.3, 0, 0), and its mirror image covers the
        // other foot. It encloses the feet below .1 and ends at y = .2, so the heights from .1 to
        // .25 are left unchecked.
        if (vertex.position.y < 0.1F || vertex.position.y > 0.25F) {
            EXPECT_EQ(TexelAt(*model->FindOverlay("sore")->texture, vertex.uv).a, vertex.position.y < 0.1F ? 255 : 0);
        }
    }
}

TEST_F(Sculpting, PutsASymptomOnAHiddenNodeInALayerThatHugsTheBody) {
    // The layer's centre, (.277, .13, 0), lies on the leg's axis: .27 down the slope of .1 to .35
    // is .077 sideways.
    ASSERT_THAT(Bake("  shell sore symptom=true\n    layer leg mark leg+.077,-.27,0 .11,.05,.11 thickness=.02"),
                testing::IsEmpty());
    const auto model = Resources(project / "out").Load<ModelData>("bug");
    const int node = model->FindNode("sore");
    ASSERT_NE(node, ModelNode::none);
    EXPECT_FALSE(model->nodes[node].shown);
    EXPECT_TRUE(model->nodes[model->FindNode("legR")].shown);
    const auto mesh = std::ranges::find(model->meshes, node, &ModelMesh::node);
    ASSERT_NE(mesh, model->meshes.end());
    // The leg's axis runs from its joint (.2, .4, 0) to (.3, .05, 0), .08 thick; the layer lies .02 above it.
    int onTop = 0;
    for (const ModelVertex& vertex : mesh->vertices) {
        const Vec3 from(0.2F, 0.4F, 0);
        const Vec3 along = Normalized(Vec3(0.1F, -0.35F, 0));
        // Vertices of the left leg are mirrored to the right, so that one axis serves both legs.
        const Vec3 offset = Mirrored(vertex.position).x > 0 ? Mirrored(vertex.position) - from : vertex.position - from;
        // Removing the part along the axis leaves the distance from it. The outer side should lie
        // at .08 + .02 = .1, so .105 is the limit and anything beyond .09 counts as on top.
        const float distance = glm::length(offset - along * glm::dot(offset, along));
        EXPECT_LT(distance, 0.105F);
        onTop += distance > 0.09F ? 1 : 0;
        EXPECT_EQ(model->nodes[vertex.bones[0]].name.substr(0, 3), "leg");
    }
    EXPECT_GT(onTop, std::ssize(mesh->vertices) * 3 / 4);
    // Both legs' patches share a single mesh on the symptom's node.
    EXPECT_EQ(std::ranges::count(model->meshes, node, &ModelMesh::node), 1);
}

TEST_F(Sculpting, RefusesBadContentWithItsLine) {
    const std::map<std::string, std::string> faults{
        {"ball tail fur body .1", "no bone 'tail'"},
        {"ball body pink body .1", "no colour 'pink'"},
        {"ball body fur body 0", "size must be above 0"},
        {"ball body fur 0,900,0 .1", "too far away"},
        {"eye mark 0,2 .05", "misses the body"},
        {"tube leg,body fur leg .1 body .1", "one for each span"},
        {"tube leg fur leg .1 leg .1", "must differ"},
        {"bone body 0,0,0", "already is a bone"},
        {"paint mark body .1 on=hat", "no shell 'hat'"},
        {"cube body fur body .1", "no 'cube'"},
        {"layer body fur body .1 thickness=.1", "in a shell of its own"},
    };
    // Each fault must yield exactly one message, which names both the line and the reason.
    for (const auto& [line, reason] : faults)
        EXPECT_THAT(Bake("  " + line),
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr("bug.vet:7"), testing::HasSubstr(reason))));
}

TEST(ModelFiles, AreRefusedWhenCutShortOrPointingAtNothing) {
    ModelData model{.nodes = {{"root"}}, .materials = {{"coat"}}, .meshes = {{.vertices = {{}}, .indices = {0, 0, 0}}}};
    const std::string bytes = model.Pack();
    EXPECT_EQ(ModelData::Unpack(bytes).Pack(), bytes);
    // Covers every shorter prefix, the empty one included.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(ModelData::Unpack(bytes.substr(0, size)), std::runtime_error);
    // The mesh has only vertex 0, so index 1 points past the end.
    model.meshes[0].indices[2] = 1;
    EXPECT_THROW(ModelData::Unpack(model.Pack()), std::runtime_error);
}

} // namespace
} // namespace vetora
