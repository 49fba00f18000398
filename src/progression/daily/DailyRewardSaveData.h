#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"

#include <vector>

namespace vetora {

/// The calendar's progress.
struct DailyRewardSaveData {
    /// Local time.
    DateTime lastCollected;
    /// Days collected since the game began.
    int numCollected = 0;
    /// For each day, where its pool or decoration list stands; -1 for a decoration list that is used up.
    std::vector<int> dayToPoolRotation;

    VETORA_RECORD(DailyRewardSaveData, lastCollected, numCollected, dayToPoolRotation)
};

} // namespace vetora
