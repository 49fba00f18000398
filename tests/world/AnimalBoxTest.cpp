/*
 * Checks the parts of an animal box and the door on the small clinic: the flap's state and
 * targets, the random points in the run, and a door driven by colliders that enter and leave. The
 * door is built on its own and its handlers are called directly, so no physics has to run.
 */
#include "engine/physics/Collider.h"
#include "support/LogCapture.h"
#include "world/ClinicScene.h"

namespace vetora {
namespace {

using AnimalBoxTest = ClinicScene;

TEST_F(AnimalBoxTest, TheFlapOpensAndClosesOnTapsAndGivesItsTargets) {
    auto& box = room<AnimalBox>("CatBox");
    EXPECT_FALSE(box.IsFlapOpen());
    box.OnFlap();
    EXPECT_TRUE(box.IsFlapOpen());
    box.SetAnimal(&Patient(AnimalClass::small_cat), true);
    box.OnFlap();
    EXPECT_FALSE(box.IsFlapOpen());
    EXPECT_EQ(box.GetTarget(AnimalTargetType::flap_inside)->GetObject().Name(), "Inside");
    const LogCapture log;
    EXPECT_EQ(box.GetTarget(AnimalTargetType::flap_outside), nullptr);
    EXPECT_THAT(log.errors,
                testing::ElementsAre("BoxFlap.GetTarget: target of type flap_outsidenot found in box CatBox"));
}

TEST_F(AnimalBoxTest, TheRunPicksPointsInsideItAwayFromThePatient) {
    auto& box = room<AnimalBox>("CatBox");
    // The patient stands in the middle of the run, which spans -1 to 1 in x and -5.5 to -2.5 in z.
    // The points are random, hence twenty draws.
    const Vec3 from{0, 0.5F, -4};
    for (int draw = 0; draw < 20; ++draw) {
        const Vec3 point = box.GetOutsideTarget(from)->GetObject().Position();
        EXPECT_GE(point.x, -1);
        EXPECT_LE(point.x, 1);
        EXPECT_GE(point.z, -5.5F);
        EXPECT_LE(point.z, -2.5F);
        EXPECT_FLOAT_EQ(point.y, 0.5F);
        EXPECT_GT(glm::length(point - from), 0.1F);
    }
    // A run too small to leave gives up in the end.
    OutdoorArea& run = *box.outdoorArea;
    // The diagonal of this run is about 0.014, so no point in it can be more than 0.1 away and the
    // search has to end without one.
    run.rect = {0, 0, 0.01F, 0.01F};
    AnimalTarget& outside = *box.GetTarget(AnimalTargetType::outside);
    run.GetRandomTarget(outside, {0, 0, 0});
    EXPECT_LE(glm::length(outside.GetObject().Position()), 0.1F);
}

TEST_F(AnimalBoxTest, ADoorOpensForTheFirstPatientAndClosesAfterTheLast) {
    Object& door = Build(R"(
        object Door
          Door parts=Leaf
          object Leaf
    )");
    // Layer 11 is the one that the door reacts to; the collider on layer 3 leaves it shut.
    Object& first = Build("object First layer=11\n  BoxCollider\n");
    Object& second = Build("object Second layer=11\n  BoxCollider\n");
    Object& other = Build("object Other layer=3\n  BoxCollider\n");
    Door& hinge = door.Require<Door>();
    Object& leaf = *door.Find("Leaf");
    hinge.OnEnter(other.Require<Collider>());
    EXPECT_TRUE(leaf.IsActiveSelf());
    hinge.OnEnter(first.Require<Collider>());
    hinge.OnEnter(second.Require<Collider>());
    EXPECT_FALSE(leaf.IsActiveSelf());
    hinge.OnExit(&first.Require<Collider>());
    // An active leaf means a closed door. It stays open here because the second patient is still
    // inside.
    EXPECT_FALSE(leaf.IsActiveSelf());
    hinge.OnExit(&second.Require<Collider>());
    EXPECT_TRUE(leaf.IsActiveSelf());
}

} // namespace
} // namespace vetora
