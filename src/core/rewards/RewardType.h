/*
 * Names the kinds of reward that a `RewardInfo` can carry.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vetora {

VETORA_ENUM(RewardType, undef, xp, coins, diamonds, unlock, storeItem, decoItem);

} // namespace vetora
