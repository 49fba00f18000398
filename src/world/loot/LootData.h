#pragma once

#include "core/items/ItemVariation.h"
#include "engine/base/Fields.h"
#include "engine/scene/Object.h"
#include "ui/rewards/FlyingObjectType.h"

#include <vector>

namespace vetora {

/// One box that lies in the garden, with what it holds.
struct LootData {
    /// The id of its spawn point.
    int spawnPointIndex = 0;
    /// The id of its `LootBoxInfo`.
    int lootBoxIndex = 0;
    FlyingObjectType contentType = FlyingObjectType::undef;
    ItemVariation item = ItemVariation::none;
    int count = 0;
    VETORA_RECORD(LootData, spawnPointIndex, lootBoxIndex, contentType, item, count)

    /// Not stored: the next load makes it again.
    Ref<Object> boxInstance;
};

/// The boxes in the garden and the game time to the next spawn attempt.
struct LootSpawnerSavedata {
    /// Seconds of game time.
    float counter = 0;
    std::vector<LootData> currentLoot;
    VETORA_RECORD(LootSpawnerSavedata, counter, currentLoot)
};

} // namespace vetora
