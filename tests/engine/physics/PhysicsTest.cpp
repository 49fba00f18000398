/*
 * Places colliders by notation and checks rays, overlaps, bounds and triggers against values
 * worked out by hand. Each shape gets an object of its own, with the pose on the object's line and
 * the collider below it. Loops that try one shape after another with rays switch each off before
 * the next, since a leftover would stand in the way. Trigger events need frames to pass, while
 * rays and overlaps are asked directly after a change.
 */
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Trigger.h"
#include "support/SceneTest.h"

namespace vetora {
namespace {

using testing::ElementsAre;

class PhysicsTest : public SceneTest {
protected:
    PhysicsTest() { RegisterPhysicsComponents(registry); }

    // The collider text may hold more lines, which then bring their own indentation. A caller uses
    // this to add a trigger or a child object.
    Object& BuildShape(const std::string& pose, const std::string& collider) {
        return Build("object shape" + std::to_string(++shapes) + " " + pose + "\n  " + collider);
    }

    // Makes a new name for each shape.
    int shapes = 0;
};

TEST_F(PhysicsTest, RaysMeetScaledAndTurnedShapesAtTheirSurface) {
    // Stands for no hit. The hits expected here all lie at a positive z, so the two cannot be
    // confused.
    constexpr float miss = -1;
    // A sphere takes its largest scale: radius 1 scaled by 3 along z is met at 10 - 3 = 7. The box
    // of side 2 turned by 45 degrees shows its edge at 10 - 1.4142. The capsule at y = 1.6 is met
    // on its round end, whose middle is at 0.6, so at 10 - 0.8 = 9.2. A ray that starts inside a
    // shape misses it, and a quad is hit from both sides.
    const struct {
        std::string pose;
        std::string collider;
        float distance;
    } cases[] = {
        {"at=0,0,10", "SphereCollider 2", 8},
        {"at=0,0,10 scale=1,1,3", "SphereCollider 1", 7},
        {"at=0,0,90 scale=.001", "SphereCollider 1", 89.999F},
        {"at=0,0,10 turn=0,90,0 scale=2", "SphereCollider 1 center=1,0,0", 6},
        {"at=1.1,0,10", "SphereCollider 1", miss},
        {"at=0,0,-10", "SphereCollider 1", miss},
        {"at=0,0,.5", "SphereCollider 1", miss},
        {"at=0,0,10 scale=0", "SphereCollider 1", miss},
        {"at=0,0,102", "SphereCollider 1", miss},
        {"at=0,0,10 turn=0,45,0", "BoxCollider 2", 8.5858F},
        {"at=0,0,10 scale=-1,1,4", "BoxCollider", 8},
        {"at=0,.6,10", "BoxCollider", miss},
        {"at=0,0,.2", "BoxCollider", miss},
        {"at=0,.9,10", "CapsuleCollider 1 4", 9},
        {"at=0,1.6,10", "CapsuleCollider 1 4", 9.2F},
        {"at=0,2.1,10", "CapsuleCollider 1 4", miss},
        {"at=0,0,10", "CapsuleCollider 1 4 z", 8},
        {"at=0,0,1", "CapsuleCollider 1 9 z", miss},
        {"at=1.4,0,10 scale=3,1,1", "QuadCollider", 10},
        {"at=0,0,10 turn=0,180,0", "QuadCollider", 10},
        {"at=1.6,0,10 scale=3,1,1", "QuadCollider", miss},
    };
    for (const auto& [pose, collider, distance] : cases) {
        Object& shape = BuildShape(pose, collider);
        // The direction is five long on purpose, but the reach of 100 is still measured in world
        // units: the sphere at 102, whose surface begins at 101, has to be missed.
        const RayHit hit = Physics::CastRay({{}, {0, 0, 5}}, 100);
        EXPECT_NEAR(hit ? hit.point.z : miss, distance, 2e-4) << pose << " " << collider;
        shape.SetActive(false);
    }
}

TEST_F(PhysicsTest, RaysSeeOnlyRunningCollidersOfTheirLayersNearestFirst) {
    Object& far = BuildShape("at=0,0,9 layer=8", "BoxCollider");
    Object& near = BuildShape("at=0,0,6 layer=8", "BoxCollider");
    BuildShape("at=0,0,4 layer=9", "BoxCollider");
    BuildShape("at=0,0,2 layer=8", "BoxCollider enabled=false");

    // The mask lets through layer 8 alone, so the box of layer 9 at z = 4 is passed by, as is the
    // nearer one that is disabled. The far box was built first, so the order found is by distance.
    const std::vector<RayHit> hits = Physics::CastRayThrough({}, 100, 1 << 8);
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].GetObject(), &near);
    EXPECT_EQ(hits[1].GetObject(), &far);

    // No frame passes between the move and the ray, which must see the new place at once.
    far.SetPosition({0, 0, 1});
    EXPECT_EQ(Physics::CastRay({}, 100).GetObject(), &far);
}

TEST_F(PhysicsTest, OverlapsFollowTheShapesAndNotTheirBounds) {
    // The slab is 0.2 thick, so its surface lies 0.1 from its middle. Each visitor reaches 0.3
    // towards it, which makes 0.4 the distance where contact ends. Turned by 45 degrees, the slab
    // has upright bounds far larger than itself, and a test of bounds alone would report contact
    // at 0.45 too.
    const auto& slab = BuildShape("turn=0,45,0 scale=6,2,.2", "BoxCollider").Require<Collider>();
    const Vec3 along = slab.GetObject().Right();
    const Vec3 across = slab.GetObject().Forward();
    for (const char* collider : {"SphereCollider .3", "CapsuleCollider .3 1", "BoxCollider .6"}) {
        Object& visitor = BuildShape("turn=0,45,0", collider);
        // At 2.9 the visitor is close to the slab's end at 3, where the same limit has to hold.
        for (const float offset : {0.F, 1.F, 2.9F}) {
            for (const float distance : {0.F, 0.37F, 0.45F, 2.F}) {
                visitor.SetPosition(along * offset + across * distance);
                EXPECT_EQ(slab.Overlaps(visitor.Require<Collider>()), distance < 0.4F)
                    << collider << " at " << offset << ", " << distance;
            }
        }
    }
}

// Compares the bounds with the shape's own farthest points: they have to be touched along each
// axis and never passed.
TEST_F(PhysicsTest, UprightBoundsHoldTurnedScaledAndShearedShapesTightly) {
    for (const char* collider :
         {"SphereCollider .3 center=1,0,0", "CapsuleCollider .3 2 x", "BoxCollider 1,2,3", "QuadCollider 2,1"}) {
        // An unevenly scaled parent shears its turned child.
        Object& leaning =
            BuildShape("turn=30,0,20 scale=3,1,.5", "object child turn=0,40,10\n    " + std::string(collider));
        // The collider sits on the child, so its shape is the product of both turns and of the
        // parent's uneven scale.
        const auto& shape = leaning.Children().front()->Require<Collider>();
        const Vec3 center = shape.WorldCenter();
        const Vec3 half = shape.WorldHalfExtent();
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 direction{};
            direction[axis] = 1;
            // The farthest point along each axis touches the bounds, and the farthest along any other lies within.
            EXPECT_NEAR(shape.Farthest(direction)[axis] - center[axis], half[axis], 1e-4) << collider << " " << axis;
            for (const Vec3 other : {Vec3{1, 1, 1}, Vec3{-1, 2, .5F}, Vec3{.3F, -1, -2}})
                EXPECT_LE(std::abs(shape.Farthest(other)[axis] - center[axis]), half[axis] + 1e-4F) << collider;
        }
        leaning.SetActive(false);
    }
}

TEST_F(PhysicsTest, EveryEnterOfATriggerIsFollowedByOneExit) {
    // The mask 2048 is 1 << 11, the dog's layer. The sphere on layer 9 also lies in the door but
    // must not be heard.
    Object& door = BuildShape("", "BoxCollider\n  Trigger layers=2048");
    BuildShape("layer=9", "SphereCollider");
    Object& dog = BuildShape("layer=11", "SphereCollider");
    std::vector<std::string> heard;
    door.Require<Trigger>().onEnter.Join(&door, [&](Collider&) { heard.emplace_back("enter"); });
    // The collider is null when it was destroyed inside the trigger, so a listener has to check it
    // before use.
    door.Require<Trigger>().onExit.Join(&door, [&](Collider* left) { heard.emplace_back(left ? "exit" : "gone"); });
    // Forgets what was heard before, makes the change and gives the trigger a few frames to
    // notice.
    const auto after = [&](const std::function<void()>& change) {
        heard.clear();
        change();
        Step(3);
        return heard;
    };

    EXPECT_THAT(after([] {}), ElementsAre("enter"));
    EXPECT_THAT(after([&] { dog.SetPosition({50, 0, 0}); }), ElementsAre("exit"));
    EXPECT_THAT(after([&] { dog.SetPosition({}); }), ElementsAre("enter"));
    // Switching off either side ends the contact with an exit, and switching it on again starts a
    // new one.
    for (Object* switched : {&dog, &door}) {
        EXPECT_THAT(after([&] { switched->SetActive(false); }), ElementsAre("exit"));
        EXPECT_THAT(after([&] { switched->SetActive(true); }), ElementsAre("enter"));
    }
    EXPECT_THAT(after([&] { dog.Destroy(); }), ElementsAre("gone"));
}

} // namespace
} // namespace vetora
