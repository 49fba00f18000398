#pragma once

#include "engine/base/Random.h"

namespace vetora {

/// The chance of the calendar's pools, apart from the game's own, so that a new calendar never changes which patients
/// come. A test hides it behind one that loads the dice.
class DailyRewardChance : public Chance<DailyRewardChance> {
public:
    using Chance::Chance;

    /// Without one, the game's chance decides.
    static int Range(int low, int high) {
        DailyRewardChance* chance = Find();
        return chance ? chance->DrawInt(low, high) : Random::Range(low, high);
    }
};

} // namespace vetora
