#pragma once

#include "engine/base/Enum.h"

namespace vetora {

VETORA_ENUM(RewardOrigin, undef, animalDischargeReferralBase, animalDischargeHealedBase, specialTherapy, personalHelper,
            condition, care, foodQuality, comfort, postcard, dischargeVideo, levelUp, dailyVideo, COUNT);

/// What the fixed occasions pay, by level from 0.
class RewardData {
public:
    static int GetCoins(RewardOrigin /*origin*/, int /*level*/ = 0) { return 0; }
    static int GetDiamonds(RewardOrigin /*origin*/, int /*level*/ = 0) { return 0; }
};

} // namespace vetora
