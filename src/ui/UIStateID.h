/*
 * Names the screen states and the styles of changing between them; a new state belongs before
 * COUNT.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vetora {

VETORA_ENUM(UIStateID, undef, empty, start, ingame, unused1, store, quests, lexicon, room, minigame, clipboard,
            dailyReward, postcards, lootBox, helper, decoMode, discharge, report, roomDeco, COUNT);
VETORA_ENUM(UIStateStyle, standard, instant, additive, crossfade);

} // namespace vetora
