#pragma once

#include "platform/camera/CamMode.h"
#include "platform/camera/CameraTarget.h"

namespace vetora {

class IClickable;

/// What a tap on a clickable selects. Several clickables may share one.
class IClickTarget : public Component {
public:
    /// The last one that drew the camera to itself.
    static inline Ref<IClickTarget> selectedClickTarget;

    /// Where the camera goes when it is set free after this; if none, back to where it came from.
    Ref<CameraTarget> camTargetLeave;
    CamMode camTargetMode = CamMode::fix;

    /// Selects this and sends the camera to `GetCamTarget`, if there is one.
    virtual bool OnClick(IClickable* clickable);
    virtual void OnEnter(bool /*instant*/) {}
    virtual void OnCammArrived() {}
    /// With the target that is selected next, which may be this one again, or with none when the camera is set free.
    virtual void OnLeave(IClickTarget* /*next*/) {}
    virtual CameraTarget* GetCamTarget() { return nullptr; }

    VETORA_FIELDS(Component, camTargetLeave, camTargetMode)
};

} // namespace vetora
