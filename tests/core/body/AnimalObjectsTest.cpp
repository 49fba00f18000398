/*
 * Checks how a patient's markers are found by kind and place, and how they switch the colliders
 * beside them. Two tests use the patient that the fixture builds; the third builds a faulty one
 * and reads the errors logged during the build. Lookups that fail are expected to log and to
 * return null or a substitute, so most tests compare the captured log as well.
 */
#include "core/body/BodyTest.h"

namespace vetora {
namespace {

using AnimalObjectsTest = BodyTest;
using enum AnimalObjectPosition;
constexpr auto collider = AnimalObjectType::collider;
constexpr auto dockingPoint = AnimalObjectType::dockingPoint;
constexpr auto injectionPosition = AnimalObjectType::injectionPosition;
constexpr auto xRayPosition = AnimalObjectType::xRayPosition;

TEST_F(AnimalObjectsTest, SwitchesTouchesByPlace) {
    LogCapture log;
    EXPECT_TRUE(objects->IsInitialized());
    objects->EnableAllColliders(true);
    EXPECT_TRUE(Touch("Back").IsEnabled() && Touch("Chest").IsEnabled());
    // Switches on the chest alone, so the back, enabled just before, must go off.
    objects->EnableExclusiv(chest);
    EXPECT_FALSE(Touch("Back").IsEnabled());
    EXPECT_TRUE(Touch("Chest").IsEnabled());
    const std::array both{back, chest};
    objects->EnableColliders(both, false);
    EXPECT_FALSE(Touch("Back").IsEnabled() || Touch("Chest").IsEnabled());
    // The patient has no marker on the ear, so that slot stays null.
    EXPECT_EQ(objects->Colliders()[static_cast<std::size_t>(ear)], nullptr);

    // An undefined place is ignored without a word, while a real place that lacks a collider is
    // logged.
    objects->EnableCollider(undef, true);
    EXPECT_THAT(log.errors, testing::IsEmpty());
    objects->EnableCollider(ear, true);
    EXPECT_THAT(log.errors, testing::ElementsAre("AnimalObjects.Enable - AnimalCollider not set: ear"));

    // A marker that is switched on switches its touch on, and off again with it.
    auto& marker = world.Find("Back")->Require<AnimalObject>();
    // The calls above left the back's touch off although its marker stayed enabled. Only going off
    // and on again makes the marker switch its touch.
    marker.SetEnabled(false);
    marker.SetEnabled(true);
    EXPECT_TRUE(Touch("Back").IsEnabled());
    // Deactivating the whole object reaches the touch through the marker too.
    world.Find("Back")->SetActive(false);
    EXPECT_FALSE(Touch("Back").IsEnabled());
}

TEST_F(AnimalObjectsTest, HandsOutWhatIsOnAMarkerAndFallsBackToTheFirstOfItsKind) {
    LogCapture log;
    EXPECT_EQ(objects->GetObjectComponent<CameraTarget>(dockingPoint, chest),
              world.Find("ChestDock")->Get<CameraTarget>());
    // Asking for Object yields the marker's own object rather than a component on it.
    EXPECT_EQ(objects->GetObjectComponent<Object>(injectionPosition, back), world.Find("injectionPosition"));
    // The marker exists but carries no collider, so the answer is null and nothing is logged.
    EXPECT_EQ(objects->GetObjectComponent<Collider>(injectionPosition, back), nullptr);
    EXPECT_THAT(log.errors, testing::IsEmpty());

    // No docking point belongs to the head. The first one, on the back, is returned and the
    // missing place is logged.
    EXPECT_EQ(objects->GetObjectComponent<CameraTarget>(dockingPoint, head),
              world.Find("BackDock")->Get<CameraTarget>());
    // Without a place the first marker is the regular answer, so this call adds no error.
    EXPECT_EQ(objects->GetObjectComponent<Object>(dockingPoint), world.Find("BackDock"));
    // The patient has no marker of this kind to fall back on, so this call and the next give null
    // and together account for the last two errors.
    EXPECT_EQ(objects->GetObjectComponent<Object>(xRayPosition, head), nullptr);
    EXPECT_EQ(objects->GetObjectComponent<Object>(xRayPosition), nullptr);
    EXPECT_THAT(log.errors,
                testing::ElementsAre("AnimalObjects.GetComponent - position head of type dockingPoint not set!",
                                     "AnimalObjects.GetComponent - position head of type xRayPosition not set!",
                                     "AnimalObjects.GetComponent - type xRayPosition not set!"));
}

TEST_F(AnimalObjectsTest, AFaultyTemplateKeepsTheFirstMarker) {
    LogCapture log;
    // Second claims the same kind and place as First, and Bare is a collider marker with no
    // collider beside it. Each causes one error.
    Object& patient = Build(R"(
        object Faulty
          AnimalObjects
          object First
            SphereCollider
            AnimalObject type=collider position=ear
          object Second
            SphereCollider
            AnimalObject type=collider position=ear
          object Bare
            AnimalObject type=collider position=nose
    )");
    EXPECT_THAT(log.errors, testing::ElementsAre("AnimalObjects.Init - AnimalObject already set: collider - ear",
                                                 "AnimalObjects.Init - collider not found: collider"));
    const auto& faulty = patient.Require<AnimalObjects>();
    // The table is indexed by kind first and place second, whereas the colliders are indexed by
    // place alone.
    EXPECT_EQ(faulty.Objects()[static_cast<std::size_t>(collider)][static_cast<std::size_t>(ear)],
              patient.Find("First")->Get<AnimalObject>());
    EXPECT_EQ(faulty.Colliders()[static_cast<std::size_t>(ear)], patient.Find("First")->Get<Collider>());
    // A marker without a collider must leave its slot empty.
    EXPECT_EQ(faulty.Colliders()[static_cast<std::size_t>(nose)], nullptr);
}

} // namespace
} // namespace vetora
