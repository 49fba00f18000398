/*
 * Names the short effects; SoundPlayer's table pairs these values with the clips to play.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vetora {

VETORA_ENUM(SoundType, button, bad, buy, setDeco, minigameSuccess, flap, page, healed, referral, unlock, wheelStart,
            wheelStop, wheelJackpot, wheelCollect, reward, stamp, lootSpawn, lootOpen, collectQuest, party);

} // namespace vetora
