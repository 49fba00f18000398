#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The kinds of loot box; the holiday ones appear only while their holiday lasts.
VETORA_ENUM(LootBoxType, undef, coin, bag, bigBox, easterEgg, xmasPresent, halloweenBag, COUNT);

/// What the end of a state of a box's animation means.
VETORA_ENUM(LootEventType, lootBoxOpened, lootBoxRemoved, timerBoxOpened, timerBoxReload);

} // namespace vetora
