#pragma once

#include "engine/base/Random.h"

namespace vetora {

/// The chance of the garden's loot and of the gift box, apart from the game's own, so that they never change which
/// patients come. A test hides it behind one that loads the dice.
class LootChance : public Chance<LootChance> {
public:
    using Chance::Chance;

    /// Without one, the game's chance decides.
    static int Range(int low, int high) {
        LootChance* chance = Find();
        return chance ? chance->DrawInt(low, high) : Random::Range(low, high);
    }
    static float Range(float low, float high) {
        LootChance* chance = Find();
        return chance ? chance->DrawFloat(low, high) : Random::Range(low, high);
    }
};

} // namespace vetora
