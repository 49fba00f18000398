/*
 * Reduces the camera beside a target to a stored field of view, read on first need.
 */
#include "platform/camera/CameraTarget.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace vetora {

void CameraTarget::Init() {
    // Without this guard, a later `FieldOfView` would switch off a camera that `ActivateCam` has
    // switched on.
    if (initialized)
        return;
    initialized = true;
    if (auto* camera = GetObject().Get<Camera>()) {
        p_fov = camera->fieldOfView;
        camera->SetEnabled(false);
    }
}

float CameraTarget::FieldOfView() {
    Init();
    return p_fov;
}

void CameraTarget::ActivateCam(bool active) {
    if (auto* camera = GetObject().Get<Camera>())
        camera->SetEnabled(active);
}

void CameraTarget::CheckContent() const {
    GetObject().Require<Camera>();
}

} // namespace vetora
