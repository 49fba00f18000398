/*
 * Turns poses and zoom levels into transforms: the pose goes to the rig's own object, the zoom to
 * the camera's local z. Setters silently drop what the rig's type or lock rules out, so callers
 * can write a whole pose to any rig.
 */
#include "platform/camera/CamInterface.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace vetora {

Vec3 CamInterface::Position() const {
    return GetObject().Position();
}

void CamInterface::SetPosition(Vec3 position) {
    if (IsMovable())
        GetObject().SetPosition(position);
}

Quat CamInterface::Orientation() const {
    return GetObject().Rotation();
}

void CamInterface::SetOrientation(Quat orientation) {
    if (!locked && type != CamType::fix)
        GetObject().SetRotation(orientation);
}

Vec3 CamInterface::Rotation() const {
    return GetObject().Euler();
}

void CamInterface::SetRotation(Vec3 degrees) {
    if (IsMovable())
        GetObject().SetEuler(degrees);
}

float CamInterface::ZoomLevel() const {
    // Needs a `maxZoom` other than 0.
    return cam->GetObject().LocalPosition().z / maxZoom;
}

void CamInterface::SetZoomLevel(float level) {
    if (IsMovable())
        cam->GetObject().SetLocalPosition({0, 0, maxZoom * level});
}

float CamInterface::Fov() const {
    return cam->fieldOfView;
}

void CamInterface::SetFov(float fov) {
    if (!locked)
        cam->fieldOfView = fov;
}

float CamInterface::GetViewRotation() const {
    return cam->GetObject().Euler().y;
}

void CamInterface::OnCreated() {
    if (!area)
        return;
    const Vec2 center{area->Position().x, area->Position().z};
    // The scale counts as the full extent: a centre at x 4 and a scale of 10 give -1 to 9. Read
    // once, so moving the area later changes nothing.
    const Vec2 half = Vec2(area->LocalScale().x, area->LocalScale().z) / 2.F;
    moveRect = {center - half, center + half};
    area->SetActive(false);
}

} // namespace vetora
