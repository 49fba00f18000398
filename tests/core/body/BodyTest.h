/*
 * Provides the scene that body tests share: a camera rig and a patient with markers, touch spheres
 * and examination areas, all built from text in the constructor. Tests reach the patient through
 * two pointers, turn the camera to bring points into or out of view, and fetch touch spheres by
 * name.
 */
#pragma once

#include "app/Components.h"
#include "core/body/ExaminationAreas.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "platform/camera/CamControl.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

namespace vetora {

/// A camera rig and a patient: its back faces up, its chest along +z, and a second point of the back leans 40 degrees
/// towards +z. The camera looks straight down at first.
class BodyTest : public SceneTest {
protected:
    BodyTest() {
        RegisterAllComponents(registry);
        // The types must be registered before this text is read. The cameras on the docks are
        // disabled, which leaves Eye with the only enabled one. Lean tilts 40 degrees away from
        // straight up, under its maxAngleToCam of 45 while the camera looks down.
        Build(R"(
            object Scene
              object Rig
                CamInterface Eye
                CamControl cam=Rig
                object Eye
                  Camera
              object Patient
                AnimalObjects
                ExaminationAreas
                  areas
                    - top position=back displayPoint=Back
                      testPoints
                        - orientationIndicator=Back camPosition=BackDock fxPosition=Back
                        - orientationIndicator=Lean maxAngleToCam=45 camPosition=LeanDock fxPosition=Lean
                    - front position=chest displayPoint=Chest
                      testPoints
                        - orientationIndicator=Chest camPosition=ChestDock fxPosition=Chest
                object Back at=0,1,0 turn=-90,0,0
                  SphereCollider radius=.2
                  AnimalObject type=collider position=back
                  object injectionPosition
                    AnimalObject type=injectionPosition position=back
                object Lean at=0,1,.3 turn=-50,0,0
                object Chest at=0,.5,.5
                  SphereCollider radius=.2
                  AnimalObject type=collider position=chest
                object BackDock at=0,2,0
                  Camera enabled=false
                  CameraTarget
                  AnimalObject type=dockingPoint position=back
                object LeanDock at=0,2,1
                  Camera enabled=false
                  CameraTarget
                object ChestDock at=0,.5,1.5
                  Camera enabled=false
                  CameraTarget
                  AnimalObject type=dockingPoint position=chest
        )");
        Step();
        areas = world.Find("Patient")->Get<ExaminationAreas>();
        objects = areas->Objects();
        Look({0, -1, 0});
    }

    // Turns the camera without moving it; forward should have length 1. Looking almost straight up
    // or down, the usual up axis would be nearly parallel to forward and fix no sideways
    // direction, so +z takes its place. The constructor's (0, -1, 0) is such a case.
    void Look(Vec3 forward) {
        Object& eye = CamControl::GetCamera().GetObject();
        eye.SetRotation(LookRotation(forward, std::abs(forward.y) > 0.9F ? Vec3{0, 0, 1} : upAxis));
    }
    // The name must belong to an object with a sphere, here Back or Chest, as the result of the
    // search is followed unchecked.
    Collider& Touch(std::string_view name) const { return world.Find(name)->Require<SphereCollider>(); }

    // Both pointers refer to components on the patient in the scene. They are set at the end of
    // the constructor and hold only as long as that object exists.
    ExaminationAreas* areas = nullptr;
    AnimalObjects* objects = nullptr;
};

} // namespace vetora
