#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// What a rewarded-video button shows: nothing, that the device is offline, that no video is to be had, or that one
/// can be watched now.
VETORA_ENUM(VideoButtonState, hide, offline, notAvailable, active);

} // namespace vetora
