#include "app/Components.h"
#include "core/body/AnimalObjects.h"
#include "core/patients/AnimalData.h"
#include "core/session/Game.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"
#include "platform/camera/CamOrbitInfo.h"
#include "platform/camera/CameraTarget.h"
#include "platform/input/SceneInput.h"
#include "support/SceneTest.h"

namespace vetora {
namespace {

class Patients : public SceneTest {
protected:
    Patients() : SceneTest(true) { RegisterAllComponents(registry); }
};

// Each close-up camera looks straight at its spot, and the spot's touch is the first thing it sees of the patient.
TEST_F(Patients, EveryLookHasItsTouchesCamerasAndOrbit) {
    const std::vector<std::string> names = resources.List("animals/patients", Template::assetKind);
    ASSERT_THAT(names, testing::SizeIs(28));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // At rest, as the bake left it: the close-up cameras stay where they are while the bones move.
        Object& patient = resources.Load<Template>(name)->Instantiate();
        // Its markers switch their touches on until the examination areas start; only one is wanted at a time.
        patient.Require<AnimalObjects>().EnableAllColliders(false);
        for (const char* spot :
             {"back", "ear", "chest", "stomach", "mouth", "nose", "leg_fore", "leg_hind", "stroke", "animal", "head"}) {
            Object* touch = patient.Find(std::string("spot_") + spot);
            const Object* dock = patient.Find(std::string("dock_") + spot);
            ASSERT_TRUE(touch && dock) << spot;
            ASSERT_TRUE(dock->Get<CameraTarget>()) << spot;
            auto& collider = touch->Require<SphereCollider>();
            collider.SetEnabled(true);
            const RayHit hit = Physics::CastRay({dock->Position(), dock->Forward()}, 2, Game::layerMaskAnimal);
            EXPECT_EQ(hit.collider.Get(), &collider) << spot;
            collider.SetEnabled(false);
        }
        // A tap on the body, from the front, the side or above, finds the patient itself on the tappable layer.
        ASSERT_TRUE(patient.Get<AnimalData>());
        const Vec3 middle = patient.Position() + Vec3(0, .45F, 0);
        for (const Vec3 from : {Vec3(0, .45F, 3), Vec3(3, .45F, 0), Vec3(0, 4, .2F)})
            EXPECT_EQ(
                Physics::CastRay({from, glm::normalize(middle - from)}, 6, SceneInput::layerMaskClickable).GetObject(),
                &patient)
                << from.x << "," << from.y << "," << from.z;
        for (const char* camera : {"portrait", "postcard_01", "postcard_02", "postcard_03"})
            EXPECT_TRUE(patient.Find(camera)) << camera;
        const Object* orbit = patient.Find("orbit");
        ASSERT_TRUE(orbit && orbit->Get<CamOrbitInfo>());
        EXPECT_GT(orbit->Get<CamOrbitInfo>()->Size().x, 2);
        patient.Destroy();
        Step();
    }
}

} // namespace
} // namespace vetora
