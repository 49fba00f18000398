#pragma once

#include "engine/base/Enum.h"

namespace vetora {

/// The fixed occasions that pay a reward.
VETORA_ENUM(RewardOrigin, undef, animalDischargeReferralBase, animalDischargeHealedBase, specialTherapy, personalHelper,
            condition, care, foodQuality, comfort, postcard, dischargeVideo, levelUp, dailyVideo, COUNT);

} // namespace vetora
