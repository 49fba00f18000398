/*
 * Checks that the markers baked into each animal can be used: every examination spot can be seen
 * and touched from some view of the orbit and from its own close-up dock. The poses of markers
 * come from walking up the node tree, and touches are tested by casting rays against the triangles
 * of the model at rest, without the engine's physics. A second group of tests bakes a small animal
 * from text and checks which incomplete ones are refused.
 */
#include "bake/sculpt/Markers.h"

#include "bake/Bakery.h"
#include "bake/sculpt/SculptBaker.h"
#include "engine/base/Files.h"
#include "engine/render/Texture.h"
#include "support/Folders.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>

namespace vetora {
namespace {

/// The orbit camera's limits of pitch and the angle within which an examination point counts as facing it.
constexpr float orbitPitch = 60;
// In degrees, measured between the spot's forward axis and the direction from the orbit's centre
// to the camera.
constexpr float mostAngleToCamera = 50;

struct Pose {
    Vec3 position{};
    Quat rotation = noRotation;
};

// Climbs from the node to its root and applies each parent's rotation and position on the way;
// scale is left out. Without rotations, a node at height 1 below a parent at height 2 ends up at
// 3. The index for no node gives a pose at the origin.
Pose RestPose(const ModelData& model, int node) {
    Pose pose;
    for (; node != ModelNode::none; node = model.nodes[node].parent)
        pose = {model.nodes[node].position + model.nodes[node].rotation * pose.position,
                model.nodes[node].rotation * pose.rotation};
    return pose;
}

// Answers ModelNode::none for a name that is missing, so callers have to check before they index
// the nodes.
int NodeNamed(const ModelData& model, std::string_view name) {
    const auto found = std::ranges::find(model.nodes, name, &ModelNode::name);
    return found == model.nodes.end() ? ModelNode::none : static_cast<int>(found - model.nodes.begin());
}

/// How far along the ray it first meets a triangle of the model at rest.
std::optional<float> FirstHit(const ModelData& model, const Ray& ray) {
    // Stays empty until something is hit, so a miss can be told from a hit at any distance.
    std::optional<float> nearest;
    for (const ModelMesh& mesh : model.meshes)
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vec3 a = mesh.vertices[mesh.indices[i]].position;
            const Vec3 ab = mesh.vertices[mesh.indices[i + 1]].position - a;
            const Vec3 ac = mesh.vertices[mesh.indices[i + 2]].position - a;
            const Vec3 p = glm::cross(ray.direction, ac);
            const float determinant = glm::dot(ab, p);
            // The ray runs along the triangle's plane or the triangle has no area, and dividing
            // would give nonsense. Taking the absolute value lets triangles count from both sides.
            if (std::abs(determinant) < 1e-9F)
                continue;
            const Vec3 t = ray.origin - a;
            const float u = glm::dot(t, p) / determinant;
            const Vec3 q = glm::cross(t, ab);
            const float v = glm::dot(ray.direction, q) / determinant;
            const float along = glm::dot(ac, q) / determinant;
            // The weights u and v place the hit inside the triangle, and a hit behind the origin
            // does not count.
            if (u >= 0 && v >= 0 && u + v <= 1 && along > 0 && (!nearest || along < *nearest))
                nearest = along;
        }
    return nearest;
}

/// Whether a ray from `from` towards the spot meets the body first within the spot's touch.
bool Reaches(const ModelData& model, int spot, Vec3 from) {
    const Pose pose = RestPose(model, spot);
    const std::optional<float> hit = FirstHit(model, {from, Normalized(pose.position - from)});
    // The marker's scale serves as the radius of its touch. With a spot 1 away and a radius of
    // 0.1, a first hit at 0.95 counts, while one at 0.7 means that another part of the body is in
    // the way.
    return hit && std::abs(*hit - glm::distance(from, pose.position)) < model.nodes[spot].scale.x;
}

/// Turns the orbit as a player would, within its limits, until the spot faces the camera and can be touched.
bool SeenAndHitFromTheOrbit(const ModelData& model, int spot, int orbit) {
    const Vec3 normal = RestPose(model, spot).rotation * forwardAxis;
    const Vec3 centre = RestPose(model, orbit).position;
    // Tries 13 pitches with 24 turns each and stops at the first view that works, so a spot fails
    // only after all 312.
    for (float pitch = -orbitPitch; pitch <= orbitPitch; pitch += 10)
        for (float turn = 0; turn < 360; turn += 15) {
            const float h = turn * radiansPerDegree;
            const float v = pitch * radiansPerDegree;
            // A unit vector: turn 0 at pitch 0 gives the x axis, and a quarter turn gives the
            // negative z axis.
            const Vec3 towardsCamera(std::cos(h) * std::cos(v), std::sin(v), -std::sin(h) * std::cos(v));
            // The angle is tested first because Reaches goes through every triangle of the model.
            // The orbit marker's scale is a diameter, hence the half.
            if (AngleBetween(towardsCamera, normal) <= mostAngleToCamera &&
                Reaches(model, spot, centre + towardsCamera * model.nodes[orbit].scale.x / 2.F))
                return true;
        }
    return false;
}

std::vector<std::string> Looks() {
    return Resources(BakedFolder()).List("animals/species", std::string(ModelData::assetKind));
}

TEST(EverySpecies, CanBeExaminedAtEachAreaFromWithinTheOrbit) {
    ASSERT_THAT(Looks(), testing::SizeIs(28));
    Resources resources(BakedFolder());
    for (const std::string& look : Looks()) {
        SCOPED_TRACE(look);
        const auto model = resources.Load<ModelData>(look);
        const int orbit = NodeNamed(*model, "orbit");
        ASSERT_NE(orbit, ModelNode::none);
        for (const char* spot : markedPositions) {
            const int node = NodeNamed(*model, std::string("spot_") + spot);
            ASSERT_NE(node, ModelNode::none) << spot;
            EXPECT_TRUE(SeenAndHitFromTheOrbit(*model, node, orbit)) << spot;
            // The dock belongs to the same spot and must lie at the fixed distance from it, with
            // nothing of the body between them.
            const Pose dock = RestPose(*model, NodeNamed(*model, std::string("dock_") + spot));
            EXPECT_NEAR(glm::distance(dock.position, RestPose(*model, node).position), dockDistance, 1e-3F) << spot;
            EXPECT_TRUE(Reaches(*model, node, dock.position)) << spot << " is covered, seen from its dock";
        }
        for (const char* camera : {"portrait", "postcard_01", "postcard_02", "postcard_03"})
            EXPECT_NE(NodeNamed(*model, camera), ModelNode::none) << camera;
    }
}

class AnimalBake : public testing::Test {
protected:
    // Writes the animal anew into the same project and answers the faults. The real rig and plans
    // are copied in because the animal's file imports the plans. The lines passed in continue the
    // sculpture, so they need its indentation of two spaces.
    std::vector<std::string> Bake(const std::string& lines) const {
        for (const char* plan : {"rig", "plans"})
            WriteFile(project / ("content/animals/" + std::string(plan) + ".vet"),
                      ReadFile(ProjectFolder() + "/content/animals/" + plan + ".vet"));
        WriteFile(project / "content/pup.vet", "import animals/plans\nsculpt pup triangles=3000 texture=512\n"
                                               "  colors fur=#fa0\n" +
                                                   lines);
        return Bakery(project.Path(), project / "out", {{"sculpt", BakeSculpture}})
            .Bake([](int, int, const std::string&) {});
    }

    TempFolder project;
};

TEST_F(AnimalBake, RefusesAnAnimalThatLacksASymptomOrAPlaceForAMarker) {
    const std::string head = "  dogplan fur\n  ball head fur 0,.775,.17 .28,.245,.245\n";
    const std::string ears = "  tube ear fur ear .05 ear+.05,.15,0 .02\n";
    // Each case leaves something out: the first the ears, the second the whole dog plan with its
    // symptoms, the third the ball of the head.
    const std::vector<std::pair<std::string, std::string>> faults{
        {head, "no place for its ear"},
        {"  bone body 0,.4,0\n  ball body fur body .3\n", "needs the symptom 'mesh_bandage_fore'"},
        {"  dogplan fur\n" + ears, "no place for its mouth"},
    };
    for (const auto& [lines, reason] : faults)
        EXPECT_THAT(Bake(lines), testing::ElementsAre(testing::HasSubstr(reason))) << lines;
    // The two parts that were refused alone bake without a fault together, which shows that the
    // refusals above came from what was missing.
    EXPECT_THAT(Bake(head + ears), testing::IsEmpty());
    // Its icon shows the pup in the middle, on a clear background.
    const auto icon = Resources(project / "out").Load<Texture>("pup_icon");
    EXPECT_EQ(icon->Pixels().At(0, 0).a, 0);
    EXPECT_EQ(icon->Pixels().At(icon->Size().x / 2, icon->Size().y / 2).a, 255);
}

} // namespace
} // namespace vetora
