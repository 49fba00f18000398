#pragma once

#include "core/items/ItemVariation.h"
#include "engine/base/Fields.h"

#include <string>
#include <vector>

namespace vetora {

/// One possible content of the gift box. Every range leaves out its maximum.
struct BoxContent {
    std::string editorID;
    /// The set takes part in the draw `randomBonus` + 1 times.
    int randomBonus = 0;
    int coinsMin = 0;
    int coinsMax = 0;
    int diamondsMin = 0;
    int diamondsMax = 0;
    int xpMin = 0;
    int xpMax = 0;
    std::vector<ItemVariation> itemPool;
    int numItemsMin = 0;
    int numItemsMax = 0;
    VETORA_RECORD(BoxContent, editorID, randomBonus, coinsMin, coinsMax, diamondsMin, diamondsMax, xpMin, xpMax,
                  itemPool, numItemsMin, numItemsMax)

    std::vector<ItemVariation> GetContent(int& coins, int& diamonds, int& xp) const;
};

} // namespace vetora
