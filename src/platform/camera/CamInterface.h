#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace vetora {

class Camera;

VETORA_ENUM(CamType, free, fix, orbit);

/// The camera rig: an object whose child carries the camera and slides forward to zoom. A `free` rig takes every part
/// of a pose, an `orbit` rig the orientation and the field of view, a `fix` rig the latter alone, a locked one nothing.
class CamInterface final : public Component {
public:
    Ref<Camera> cam;
    CamType type = CamType::free;
    /// If set, its position and scale bound where panning may take the rig.
    Ref<Object> area;
    /// How far the camera moves forward at zoom level 1.
    float maxZoom = 11;
    bool locked = false;

    /// The distance that a drag across the whole screen pans.
    float moveFactor = 10;
    /// Zoom levels a second.
    float zoomSpeed = 2.5F;
    /// The fastest pan, in units a second.
    float moveSpeed = 40;
    /// The `area` in world x and z.
    Box2 moveRect;

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Orientation() const;
    void SetOrientation(Quat orientation);
    /// As Euler angles.
    Vec3 Rotation() const;
    void SetRotation(Vec3 degrees);
    float ZoomLevel() const;
    void SetZoomLevel(float level);
    float Fov() const;
    void SetFov(float fov);

    /// The camera's yaw.
    float GetViewRotation() const;

    VETORA_FIELDS(Component, cam, type, area, maxZoom, locked)

    void OnCreated() override;

    bool IsMovable() const { return !locked && type == CamType::free; }
};

} // namespace vetora
