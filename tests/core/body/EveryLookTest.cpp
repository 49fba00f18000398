/*
 * Sweeps the orbit camera around each animal look and checks that the visibility of examination
 * areas, their touch colliders and their close-up cameras agree. The fixture builds a camera rig
 * and an orbit; the test then loads one look at a time, centres the orbit on it and turns through
 * yaw and pitch. In each pose the order is rotate, check, then read, because visibility and
 * colliders keep the state of the last check.
 */
#include "app/Components.h"
#include "core/body/ExaminationAreas.h"
#include "core/session/Game.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "platform/camera/CamControl.h"
#include "platform/camera/CamOrbit.h"
#include "platform/camera/CamOrbitInfo.h"
#include "support/SceneTest.h"

namespace vetora {
namespace {

class EveryLook : public SceneTest {
protected:
    EveryLook() : SceneTest(true) {
        RegisterAllComponents(registry);
        Build(R"(
            object Scene
              object Rig
                CamInterface Eye
                CamControl cam=Rig
                object Eye
                  Camera
              object Orbit
                CamOrbit
        )");
        Step();
    }

    /// Whether a ray from `from` towards the touch meets it before anything else.
    static bool Hits(Vec3 from, const Collider& touch) {
        // The ray reaches one unit past the collider's centre: with the centre 4 units away it is
        // 5 long. `from` must not be the centre itself, since a zero vector cannot be normalized.
        const Vec3 way = touch.WorldCenter() - from;
        return Physics::CastRay({from, glm::normalize(way)}, glm::length(way) + 1, Game::layerMaskAnimal)
                   .collider.Get() == &touch;
    }
};

// Each area of each look, made the only one that matters, is seen somewhere on the orbit, its touch is hit from there,
// and its best close-up camera looks at that touch.
TEST_F(EveryLook, SeesAndHitsEachExaminationAreaFromTheOrbit) {
    const std::vector<std::string> looks = resources.List("animals/patients", Template::assetKind);
    // Pins the count, so that an empty or short listing cannot let the loop below pass unnoticed.
    ASSERT_THAT(looks, testing::SizeIs(28));
    const CamOrbit& orbit = *CamOrbit::instance;
    Camera& camera = CamControl::GetCamera();
    for (const std::string& look : looks) {
        SCOPED_TRACE(look);
        Object& patient = resources.Load<Template>(look)->Instantiate();
        Step();
        auto& areas = patient.Require<ExaminationAreas>();
        ASSERT_TRUE(areas.Objects());
        ASSERT_EQ(areas.NumAreas(), 9);
        CamOrbit::SetCenter(*patient.GetBelow<CamOrbitInfo>(Search::all), patient.Rotation(), camera);
        for (int index = 0; index < areas.NumAreas(); ++index) {
            const AnimalObjectPosition pos = areas.GetPosition(index);
            // Colliders are looked up by the place on the body, not by the area's index.
            const Collider* touch = areas.Objects()->Colliders().at(static_cast<std::size_t>(pos)).Get();
            ASSERT_TRUE(touch) << NameOf(pos);
            // Reset comes first, since it drops the relevance left by the area tested before.
            areas.Reset();
            areas.SetRelevant(pos, true);
            int seen = 0;
            int poses = 0;
            for (float v = orbit.minRotationV; v <= orbit.maxRotationV; v += 10)
                for (float h = 0; h < 360; h += 15) {
                    CamOrbit::SetRot(h, v);
                    areas.Check();
                    ++poses;
                    if (!areas.IsVisible(pos))
                        continue;
                    EXPECT_TRUE(touch->IsEnabled());
                    EXPECT_TRUE(Hits(camera.GetObject().Position(), *touch)) << NameOf(pos) << " at " << h << "," << v;
                    // Read anew in each pose, because another test point, with another camera, may
                    // be the best one there.
                    const CameraTarget* zoom = areas.GetCamPosition(pos);
                    ASSERT_TRUE(zoom) << NameOf(pos);
                    EXPECT_TRUE(Hits(zoom->GetObject().Position(), *touch)) << NameOf(pos);
                    // A cosine above 0.99 lets the close-up camera be off by about 8 degrees.
                    EXPECT_GT(glm::dot(zoom->GetObject().Forward(),
                                       glm::normalize(touch->WorldCenter() - zoom->GetObject().Position())),
                              0.99F)
                        << NameOf(pos);
                    ++seen;
                }
            EXPECT_GT(seen, 0) << NameOf(pos) << " is never seen";
            EXPECT_LT(seen, poses) << NameOf(pos) << " is seen from everywhere";
        }
        // The orbit is centred on a part of this patient, so the camera is let go before the
        // patient is destroyed.
        CamOrbit::ReleaseCam(false);
        patient.Destroy();
        Step();
    }
}

} // namespace
} // namespace vetora
