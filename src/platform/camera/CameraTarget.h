#pragma once

#include "engine/scene/Component.h"

namespace vetora {

VETORA_ENUM(CameraTargetType, undef, menu, start, roomStd, stroke, photo);

/// Marks a camera pose: that of its object, with the field of view of the `Camera` beside it, which it switches off.
class CameraTarget final : public Component {
public:
    CameraTargetType type = CameraTargetType::undef;
    /// The seconds that the camera takes to get here; negative for the standard time.
    float timeFadeTo = -1;

    /// Works once, also before the object has ever been active.
    void Init();
    float FieldOfView();
    void ActivateCam(bool active);

    VETORA_FIELDS(Component, type, timeFadeTo)

    void CheckContent() const override;
    void OnCreated() override { Init(); }

    bool initialized = false;
    float p_fov = 0;
};

} // namespace vetora
