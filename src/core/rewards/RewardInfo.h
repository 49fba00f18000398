#pragma once

#include "core/rewards/RewardType.h"
#include "engine/content/Asset.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace vetora {

/// One typed reward.
struct RewardInfo {
    RewardType type = RewardType::undef;
    int intValue = 0;
    std::string stringValue;
    Asset<Sprite> spriteValue;

    int GetIntValue(int /*repetition*/) const { return intValue; }
};

} // namespace vetora
