#pragma once

#include "engine/base/Fields.h"

namespace vetora {

/// The player's progress as the save document keeps it.
struct PlayerSaveData {
    /// All the experience ever earned.
    int xp = 0;
    /// The patient whose discharge bonus video was watched last; -1 for none.
    int lastVideoAnimal = -1;
    /// Seconds of running game time.
    double totalGameTime = 0;
    /// The last level, from 0, whose level-up reward was paid.
    int lastRewardedLevelUp = 0;

    VETORA_RECORD(PlayerSaveData, xp, lastVideoAnimal, totalGameTime, lastRewardedLevelUp)
};

} // namespace vetora
