#pragma once

#include "engine/base/Fields.h"

namespace vetora {

/// The heart of a species on the treadmill: its healthy range, and the top pulse of a bad heart.
struct PulseInfo {
    int low = 0;
    int high = 0;
    int heartFailure = 0;

    VETORA_RECORD(PulseInfo, low, high, heartFailure)
};

} // namespace vetora
