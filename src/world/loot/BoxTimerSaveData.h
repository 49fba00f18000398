#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"

namespace vetora {

/// When the gift box is ready again.
struct BoxTimerSaveData {
    /// Local time.
    DateTime timeNext;
    int numOpened = 0;
    /// The last opening was by video, so this wait cannot be skipped.
    bool doubled = false;
    VETORA_RECORD(BoxTimerSaveData, timeNext, numOpened, doubled)
};

} // namespace vetora
