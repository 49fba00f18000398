#pragma once

#include "core/rewards/RewardType.h"
#include "engine/base/Fields.h"
#include "engine/content/Asset.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace vetora {

/// One reward of a quest or an offer, whose amount may grow each time it is earned again.
struct RewardInfo {
    RewardType type = RewardType::undef;
    /// The amount, or the number of items.
    int intValue = 0;
    /// The store item or the decoration.
    std::string stringValue;
    Asset<Sprite> spriteValue;
    int repetitionFactor = 1;
    int repetitionAddition = 0;
    /// An analytics event of its own, if any.
    std::string specialTrackingEvent;
    VETORA_RECORD(RewardInfo, type, intValue, stringValue, spriteValue, repetitionFactor, repetitionAddition,
                  specialTrackingEvent)

    RewardInfo() = default;
    /// A reward made in play, which is only ever earned once.
    RewardInfo(RewardType type, int count) : type(type), intValue(count), repetitionFactor(0) {}

    /// The amount when it is earned for the `repetition`-th time, counting from 0. It stops at the largest int.
    int GetIntValue(int repetition) const;
};

} // namespace vetora
