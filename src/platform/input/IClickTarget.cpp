#include "platform/input/IClickTarget.h"

#include "platform/camera/CamControl.h"

namespace vetora {

bool IClickTarget::OnClick(IClickable* /*clickable*/) {
    if (!GetCamTarget())
        return true;
    if (selectedClickTarget)
        selectedClickTarget->OnLeave(this);
    selectedClickTarget = this;
    OnEnter(false);
    // Asked again, because entering may have changed it.
    if (CameraTarget* pose = GetCamTarget())
        CamControl::SetMode(camTargetMode, *pose, pose->timeFadeTo);
    return true;
}

} // namespace vetora
