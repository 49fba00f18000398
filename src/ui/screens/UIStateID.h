#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The states of the interface. Each has at most one row, which lists the groups shown in it.
VETORA_ENUM(UIStateID, undef, empty, start, ingame, unused1, store, quests, lexicon, room, minigame, clipboard,
            dailyReward, postcards, lootBox, helper, decoMode, discharge, report, roomDeco, COUNT);

} // namespace vetora
