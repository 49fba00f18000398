/*
 * Draws one random content: coins, diamonds and xp go out through the references, the items as the
 * result.
 */
#include "world/loot/BoxContent.h"

#include "world/loot/LootChance.h"

namespace vetora {

std::vector<ItemVariation> BoxContent::GetContent(int& coins, int& diamonds, int& xp) const {
    coins = coinsMin + LootChance::Range(0, coinsMax - coinsMin);
    diamonds = diamondsMin + LootChance::Range(0, diamondsMax - diamondsMin);
    xp = xpMin + LootChance::Range(0, xpMax - xpMin);
    std::vector<ItemVariation> items;
    if (numItemsMax <= 0 || itemPool.empty())
        return items;
    // With a minimum of 1 and a maximum of 3 this gives 1 or 2 items; the same item may be drawn
    // twice.
    const int count = numItemsMin + LootChance::Range(0, numItemsMax - numItemsMin);
    for (int i = 0; i < count; ++i)
        items.push_back(itemPool[static_cast<std::size_t>(LootChance::Range(0, static_cast<int>(itemPool.size())))]);
    return items;
}

} // namespace vetora
