/*
 * Switches its object off when created, and lends its pose and lens to another camera on request.
 */
#include "progression/photo/PhotoPerspective.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace vetora::Photography {

void PhotoPerspective::OnCreated() {
    GetObject().SetActive(false);
}

bool PhotoPerspective::ApplyCamSettings(Camera& cam, PhotoPerspectiveType wanted) const {
    // A wanted `none` fits any perspective. A refusal leaves `cam` untouched, so the caller can
    // try the next one.
    if (wanted != PhotoPerspectiveType::none && wanted != type)
        return false;
    const auto* pattern = GetObject().Get<Camera>();
    if (pattern == nullptr)
        return false;
    cam.GetObject().SetPosition(GetObject().Position());
    cam.GetObject().SetRotation(GetObject().Rotation());
    cam.fieldOfView = pattern->fieldOfView;
    cam.aspect = pattern->aspect;
    return true;
}

} // namespace vetora::Photography
