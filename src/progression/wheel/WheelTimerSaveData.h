#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"

namespace vetora {

/// When the wheel of fortune offers its next free spin.
struct WheelTimerSaveData {
    /// Local time.
    DateTime timeNext;
    /// Spins started, free and by video.
    int numStarted = 0;
    /// Spins started by video.
    int numRepetitions = 0;
    VETORA_RECORD(WheelTimerSaveData, timeNext, numStarted, numRepetitions)
};

} // namespace vetora
