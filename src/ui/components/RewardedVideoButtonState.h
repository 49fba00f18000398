/*
 * Names the states that a rewarded video button can take.
 */
#pragma once

#include "engine/base/Enum.h"

namespace vetora {

VETORA_ENUM(RewardedVideoButtonState, undef, free, full, waiting, featureActive, disabled);

} // namespace vetora
