#include "app/Components.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"
#include "platform/camera/CamOrbitInfo.h"
#include "platform/camera/CameraTarget.h"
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
        for (const char* spot :
             {"back", "ear", "chest", "stomach", "mouth", "nose", "leg_fore", "leg_hind", "stroke", "animal", "head"}) {
            Object* touch = patient.Find(std::string("spot_") + spot);
            const Object* dock = patient.Find(std::string("dock_") + spot);
            ASSERT_TRUE(touch && dock) << spot;
            ASSERT_TRUE(dock->Get<CameraTarget>()) << spot;
            auto& collider = touch->Require<SphereCollider>();
            collider.SetEnabled(true);
            const RayHit hit = Physics::CastRay({dock->Position(), dock->Forward()}, 2);
            EXPECT_EQ(hit.collider.Get(), &collider) << spot;
            collider.SetEnabled(false);
        }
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
