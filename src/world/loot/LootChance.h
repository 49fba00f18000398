#pragma once

#include "engine/base/Random.h"

namespace vetora {

/// The chance of the garden's loot and of the gift box, apart from the game's own, so that they never change which
/// patients come. A test hides it behind one that loads the dice.
class LootChance : public SideChance<LootChance> {
public:
    using SideChance::SideChance;
};

} // namespace vetora
