/*
 * Runs the orbit around a borrowed camera. `SetCenter` places the orbit, remembers the camera's
 * parent and field of view and takes it as a child; the rotation calls then move it, and
 * `ReleaseCam` gives it back. The angles live in the single `instance` and outlast a release.
 */
#include "platform/camera/CamOrbit.h"

#include "engine/render/Camera.h"
#include "platform/camera/CamOrbitInfo.h"

#include <cmath>

namespace vetora {
namespace {

/// Into -360..360, with both ends kept as they are.
float WithinOneTurn(float degrees) {
    // Keeps the sign: -450 becomes -90.
    const float rest = std::fmod(degrees, 360.F);
    // Whole turns become 360 instead of 0: 720 gives 360, and -720 gives -360.
    return rest == 0 && degrees != 0 ? std::copysign(360.F, degrees) : rest;
}

} // namespace

void CamOrbit::SetCenter(const CamOrbitInfo& info, Quat rotation, Camera& camera) {
    SetCenter(info.Center(), info.Size(), rotation, camera);
}

void CamOrbit::SetCenter(Vec3 position, Vec3 size, Quat rotation, Camera& camera) {
    CamOrbit& self = *instance;
    self.GetObject().SetLocalPosition(position);
    self.GetObject().SetRotation(rotation);
    self.size = size;
    // Centring anew must not make the orbit the camera's home.
    if (self.cam != &camera) {
        self.cam = &camera;
        self.prevParent = camera.GetObject().Parent();
        self.prevFOV = camera.fieldOfView;
    }
    // Must follow the reading of the old parent above.
    camera.GetObject().SetParent(&self.GetObject(), Keep::worldPose);
    camera.fieldOfView = self.fov;
}

void CamOrbit::ReleaseCam(bool /*keepCurrentPosition*/) {
    if (!instance || !instance->cam)
        return;
    Camera& camera = *instance->cam;
    camera.GetObject().SetParent(instance->prevParent.Get());
    camera.GetObject().ResetLocalPose();
    camera.fieldOfView = instance->prevFOV;
    // Lets the next `SetCenter` record the camera's parent and field of view afresh, and makes a
    // second release do nothing.
    instance->cam = nullptr;
}

void CamOrbit::AddRot(float rotDiffH, float rotDiffV) {
    const CamOrbit& self = *instance;
    // The horizontal angle wraps while the vertical one stops at its limits: at the default
    // values, 50 degrees plus an input of 0.1 would be 86 and ends at 60.
    SetRot(WithinOneTurn(self.rotH + self.rotationSpeedH * rotDiffH),
           Clamp(self.rotV + self.rotationSpeedV * rotDiffV, self.minRotationV, self.maxRotationV));
}

void CamOrbit::SetRot(float rotH, float rotV) {
    CamOrbit& self = *instance;
    self.rotH = rotH;
    self.rotV = rotV;
    const float h = rotH * radiansPerDegree;
    const float v = rotV * radiansPerDegree;
    Object& eye = self.cam->GetObject();
    // Halved because `size` holds diameters. With a size of 4, 4, 6, the angles 90 and 0 put the
    // camera at 0, 0, -3 in the centre's own axes.
    eye.SetLocalPosition(Vec3(std::cos(h) * std::cos(v), std::sin(v), -std::sin(h) * std::cos(v)) * self.size / 2.F);
    eye.LookAt(self.GetObject().Position());
}

// Blends from the pose that `FreezeLerpStart` stored, so that must be called first. `rotH` and
// `rotV` stay untouched: a later `AddRot` goes on from them, not from the pose reached here.
void CamOrbit::LerpToTarget(const MovePosition& target, float progress) {
    const MovePosition pose = MovePosition::Lerp(instance->lerpStartPos, target, progress);
    Camera& camera = *instance->cam;
    camera.GetObject().SetPosition(pose.pos);
    camera.GetObject().SetRotation(pose.rot);
    camera.fieldOfView = pose.fov;
}

MovePosition CamOrbit::GetCurrentPosition() {
    if (!instance || !instance->cam)
        return {};
    const Camera& camera = *instance->cam;
    return {camera.GetObject().Position(), camera.GetObject().Rotation(), camera.fieldOfView};
}

} // namespace vetora
