#include "world/loot/BoxContent.h"

#include "engine/base/Random.h"

namespace vetora {

std::vector<ItemVariation> BoxContent::GetContent(int& coins, int& diamonds, int& xp) const {
    coins = coinsMin + Random::Range(0, coinsMax - coinsMin);
    diamonds = diamondsMin + Random::Range(0, diamondsMax - diamondsMin);
    xp = xpMin + Random::Range(0, xpMax - xpMin);
    std::vector<ItemVariation> items;
    if (numItemsMax <= 0 || itemPool.empty())
        return items;
    const int count = numItemsMin + Random::Range(0, numItemsMax - numItemsMin);
    for (int i = 0; i < count; ++i)
        items.push_back(itemPool[static_cast<std::size_t>(Random::Range(0, static_cast<int>(itemPool.size())))]);
    return items;
}

} // namespace vetora
