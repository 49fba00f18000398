#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The push buttons on the devices of the x-ray and the cardiogram.
VETORA_ENUM(Button3DType, undef, xray_left, xray_right, xray_forward, xray_backward, xray_scan, cardio_start,
            cardio_stop, cardio_speed);

VETORA_ENUM(Button3DState, undef, normal, pressed, deactivated);

} // namespace vetora
