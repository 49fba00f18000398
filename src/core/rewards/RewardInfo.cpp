/*
 * Computes what a repeatable reward pays, from a power of its factor and a linear addition.
 */
#include "core/rewards/RewardInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vetora {

// With an amount of 10, factor 2 and addition 5, repetition 3 pays 10 * 8 + 3 * 5 = 95. Factor 0
// pays the full amount at repetition 0, since `pow(0, 0)` is 1, and nothing of it later. The sum
// is a double, so that it can be clamped before the cast.
int RewardInfo::GetIntValue(int repetition) const {
    const float growth = std::nearbyint(std::pow(static_cast<float>(repetitionFactor), static_cast<float>(repetition)));
    const double value = static_cast<double>(intValue) * growth + static_cast<double>(repetition) * repetitionAddition;
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace vetora
