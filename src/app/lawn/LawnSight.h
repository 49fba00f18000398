#pragma once

#include "platform/input/ClickTarget.h"

namespace vetora {

/// Something on the lawn that the camera flies to when it is tapped.
class LawnSight final : public ClickTarget {
public:
    Ref<CameraTarget> view;

    CameraTarget* GetCamTarget() override { return view.Get(); }

    VETORA_FIELDS(ClickTarget, view)
};

} // namespace vetora
