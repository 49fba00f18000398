#pragma once

#include "engine/base/Random.h"
#include "engine/base/Service.h"

#include <cstdint>

namespace vetora {

/// The chance of the garden's loot and of the gift box, apart from the game's own, so that they never change which
/// patients come. A test hides it behind one that loads the dice.
class LootChance : public Service<LootChance> {
public:
    explicit LootChance(std::uint64_t seed) : stream(seed) {}
    virtual ~LootChance() = default;

    /// Without one, the game's chance decides.
    static int Range(int low, int high) {
        LootChance* chance = Find();
        return chance ? chance->DrawInt(low, high) : Random::Range(low, high);
    }
    static float Range(float low, float high) {
        LootChance* chance = Find();
        return chance ? chance->DrawFloat(low, high) : Random::Range(low, high);
    }

protected:
    virtual int DrawInt(int low, int high) { return stream.Range(low, high); }
    virtual float DrawFloat(float low, float high) { return stream.Range(low, high); }

private:
    RandomStream stream;
};

} // namespace vetora
