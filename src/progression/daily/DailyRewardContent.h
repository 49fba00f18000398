#pragma once

#include "core/items/ItemVariationPool.h"
#include "engine/base/Enum.h"
#include "engine/base/Fields.h"

#include <string>
#include <vector>

namespace vetora {

/// What one day of the calendar gives. Item and decoration days go round their pools or lists from one cycle to the
/// next, by a rotation index that the calendar keeps.
struct DailyRewardContent {
    VETORA_NESTED_ENUM(DailyRewardType, Gold, Gems, Medicine, Food, Decoration);

    DailyRewardType type = DailyRewardType::Gold;
    int coins = 0;
    /// Also what a decoration day pays once it has nothing left to give.
    int diamonds = 0;
    /// How many different items an item day gives, and how many of each.
    int numItems = 0;
    int numItemsPerVariation = 0;
    std::vector<ItemVariationPool> itemPools;
    /// Presentation ids, in the order in which they are given.
    std::vector<std::string> decoItems;

    VETORA_RECORD(DailyRewardContent, type, coins, diamonds, numItems, numItemsPerVariation, itemPools, decoItems)

    /// `numItems` of the pool's items, drawn at random; none for an index outside the pools.
    std::vector<ItemVariation> GetItems(int variationPoolIndex) const;
    /// How many items `GetItems` gives for that pool, without drawing.
    int CountItems(int variationPoolIndex) const;
    /// The index after a collection: the next pool, or the next decoration and -1 once the list is used up.
    int GetModifiedRotationIndex(int currentRotationIndex) const;
    /// Empty for an index outside the list.
    std::string GetDecoItemID(int decoIndex) const;
    /// The larger of coins and diamonds.
    int Amount() const { return coins > diamonds ? coins : diamonds; }
};

} // namespace vetora
