#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The slots of the save document, in the order in which they are stored and loaded.
VETORA_ENUM(GlobalID, undef, playerData, animalFactory, diseases, inventory, quests, loot, dailyReward, rewards, helper,
            minigames, facility, postcards, decoSystem, timerBox, lexicon, wheelOfFortune, storeUI, report, COUNT);

} // namespace vetora
