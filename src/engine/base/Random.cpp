/*
 * Steps a 64-bit counter, scrambles it into a number and maps that to a range. Each draw advances
 * the stream once, but an empty integer range returns early and leaves it where it was.
 */
#include "engine/base/Random.h"

namespace vetora {

std::uint64_t RandomStream::Next() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

int RandomStream::Range(int low, int high) {
    if (high <= low)
        return low;
    // Widened first, since the distance between two ints can exceed int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Range(float low, float high) {
    constexpr std::uint64_t steps = (1 << 24) - 1;
    const double share = static_cast<double>(Next() & steps) / steps;
    return static_cast<float>(low + (double{high} - low) * share);
}

} // namespace vetora
