/*
 * Gives the camera and scene input tests a common scene, helpers to reach free mode and read the
 * rig, and a matcher for positions. The tests rely on the numbers in the scene text, so a change
 * there shifts what they have to expect.
 */
#pragma once

#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "platform/camera/CamControl.h"
#include "platform/camera/CameraComponents.h"
#include "platform/input/InputComponents.h"
#include "support/UiTest.h"

namespace vetora {

/// A rig that has jumped to its menu pose. From its start pose it looks along +x, straight at a clickable box.
class RigTest : public UiTest {
protected:
    RigTest() {
        RegisterPhysicsComponents(registry);
        RegisterRenderComponents(registry);
        RegisterCameraComponents(registry);
        RegisterInputComponents(registry);
        // The components are registered before this because the text names them. Area's scale
        // bounds the rig's panning to 4 along x and 6 along z from the origin.
        Build(R"(
            object stage
              object Rig
                CamInterface Eye area=Area maxZoom=4
                CamControl startZoomFactor=.5 cam=Rig standardTargets=Menu,Start
                object Eye
                  Camera
              object Area scale=8,1,12
              object Menu at=0,10,0
                Camera fieldOfView=60
                CameraTarget menu
              object Start turn=0,90,0
                Camera fieldOfView=30
                CameraTarget start
              object Exit at=1,2,3
                Camera
                CameraTarget timeFadeTo=0
              object Box at=20,0,0 layer=8
                BoxCollider
                Clickable
              object Orbit
                CamOrbit
              object Catcher
                Canvas
                HitArea
                SceneInput
        )");
        Step();
    }

    // The run lets the change of mode end, so the test goes on with the rig at Start, the origin.
    void GoFree() {
        CamControl::SetFreeMode(false);
        Run(1);
    }
    Vec3 RigPosition() const { return At("Rig").Position(); }
    // Divides by the maxZoom=4 of the scene text: Eye at z 2 is a zoom of 0.5.
    float Zoom() const { return At("Eye").LocalPosition().z / 4; }
};

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "at " << arg.x << "," << arg.y << "," << arg.z;
    // Comparing by distance lets rounding below a thousandth pass, which poses worked out from
    // angles need.
    return glm::distance(arg, Vec3(x, y, z)) < 0.001F;
}

} // namespace vetora
