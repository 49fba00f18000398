/*
 * Turns the tuned times into rates per second. The times are divisors, so they must not be 0.
 */
#include "core/balancing/AnimalNeedsTimes.h"

#include <algorithm>

namespace vetora {

void AnimalNeedsTimes::Init() {
    consumeFactor = consumeFacilityFactorMin / consumeTime;
    statusIncreaseFactor = 1 / statusIncreaseTime;
    statusDecreaseFactor = 1 / statusDecreaseTime;
}

void AnimalNeedsTimes::SetFacilityFactor(float facilityFactor) {
    const float f = std::clamp(facilityFactor, 0.F, 1.F);
    // With the default factors 1 and 0.4, a half full clinic gives 1 + 0.5 * (0.4 - 1) = 0.7, so
    // supplies last longer as the clinic fills.
    consumeFactor =
        (consumeFacilityFactorMin + f * (consumeFacilityFactorMax - consumeFacilityFactorMin)) / consumeTime;
}

} // namespace vetora
