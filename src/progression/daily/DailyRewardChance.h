#pragma once

#include "engine/base/Random.h"

namespace vetora {

/// The chance of the calendar's pools, apart from the game's own, so that a new calendar never changes which patients
/// come. A test hides it behind one that loads the dice.
class DailyRewardChance : public SideChance<DailyRewardChance> {
public:
    using SideChance::SideChance;
};

} // namespace vetora
