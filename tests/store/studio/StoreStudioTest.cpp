/*
 * Checks the stage on which the store shows an animal: starting a session shows one set, moves the
 * animal onto that set's anchor and returns the texture its camera renders into. Stopping it hides
 * the set and dooms the animal. Sessions go through static functions and a static instance, so
 * there is one stage at a time and a new session ends the one before.
 */
#include "store/StoreStudio.h"

#include "app/Components.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "support/SceneTest.h"

namespace vetora::Store {
namespace {

/// A studio of two sets with cameras that render into textures, and a posing animal to place in them.
class StoreStudioTest : public SceneTest {
protected:
    StoreStudioTest() {
        RegisterAllComponents(registry);
        AddContent(R"(
            machine pose
              bool preview
              state idle
            object animal at=0,0,0
              Animator pose
        )");
        // Small is authored active and Large inactive, which lets the tests show that a hidden set
        // is still found and that both are hidden after the start.
        studio = &Build(R"(
            object studio
              StoreStudio
              object Small
                StoreStudioSet id=set01 cam=Camera position=Anchor
                object Anchor at=0,.2,0
                object Camera
                  Camera targetSize=64,48
              object Large active=false
                StoreStudioSet id=set02 cam=Camera position=Anchor
                object Anchor at=5,0,0
                object Camera
                  Camera targetSize=64,48
        )")
                      .Require<StoreStudio>();
    }

    // The static instance outlives the fixture, so it is emptied once the scene is gone and the
    // next test cannot meet this studio.
    void TearDown() override {
        SceneTest::TearDown();
        StoreStudio::instance = nullptr;
    }

    /// A new animal in the world, standing as given and grown.
    Object& NewAnimal() {
        Object& animal = resources.Load<Template>("animal")->Instantiate();
        // An offset and a scale other than the defaults reveal what a session does to each: the
        // offset is kept relative to the anchor, the scale of 3 is set back to 1.
        animal.SetLocalPosition({.5F, 0, 1});
        animal.SetLocalScale(Vec3(3));
        return animal;
    }

    bool Shown(std::string_view set) const { return studio->GetObject().Find(set)->IsActiveSelf(); }

    StoreStudio* studio = nullptr;
};

TEST_F(StoreStudioTest, StartsWithEverySetHiddenAndPlacesTheAnimalOnTheAnchorOfTheNamedSet) {
    ASSERT_EQ(studio->sets.size(), 2U) << "hidden sets count too";
    EXPECT_FALSE(Shown("Small"));
    EXPECT_FALSE(Shown("Large"));

    Object& animal = NewAnimal();
    const std::shared_ptr<Texture> texture = StoreStudio::StartSession(&animal, "set02", "preview");
    const Object& anchor = *studio->GetObject().Find("Large/Anchor");
    EXPECT_TRUE(Shown("Large"));
    EXPECT_FALSE(Shown("Small"));
    EXPECT_EQ(animal.Parent(), &anchor);
    EXPECT_EQ(animal.LocalPosition(), Vec3(.5F, 0, 1)) << "its own pose, now on the anchor";
    EXPECT_EQ(animal.LocalScale(), Vec3(1));
    EXPECT_TRUE(animal.Require<Animator>().GetBool("preview"));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture, studio->GetObject().Find("Large/Camera")->Require<Camera>().Target());
}

TEST_F(StoreStudioTest, AnUnknownSetTakesTheFirstAndANewSessionEndsTheOldOne) {
    Object& first = NewAnimal();
    // No set is called set09, so the first in the list, set01 on Small, takes its place.
    const std::shared_ptr<Texture> small = StoreStudio::StartSession(&first, "set09", "preview");
    EXPECT_TRUE(Shown("Small"));
    EXPECT_EQ(first.Parent(), studio->GetObject().Find("Small/Anchor"));

    // Destruction has two stages. The animal is doomed as soon as the next session starts, but
    // this reference turns empty after a step, which is why it is checked at the very end.
    const Ref<Object> gone = &first;
    Object& second = NewAnimal();
    const std::shared_ptr<Texture> large = StoreStudio::StartSession(&second, "set02", "preview");
    EXPECT_TRUE(first.IsDoomed()) << "the studio owns what it was given";
    EXPECT_FALSE(Shown("Small"));
    EXPECT_TRUE(Shown("Large"));
    EXPECT_NE(small, large);

    StoreStudio::StopSession();
    EXPECT_TRUE(second.IsDoomed());
    EXPECT_FALSE(Shown("Large"));
    EXPECT_FALSE(studio->activeSet);
    // Stopping with no session running must do nothing.
    StoreStudio::StopSession();
    Step();
    EXPECT_FALSE(gone);
}

TEST_F(StoreStudioTest, WithoutAStudioTheAnimalIsTakenAwayAndThereIsNoPicture) {
    studio->GetObject().Destroy();
    Step();
    ASSERT_FALSE(StoreStudio::instance);
    Object& animal = NewAnimal();
    // The caller hands the animal over in any case, so the session dooms it even when it returns
    // no texture.
    EXPECT_FALSE(StoreStudio::StartSession(&animal, "set01", "preview"));
    EXPECT_TRUE(animal.IsDoomed()) << "nobody would ever take it out of the world";
    StoreStudio::StopSession();
}

} // namespace
} // namespace vetora::Store
