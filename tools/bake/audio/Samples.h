#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace vetora {

/// Sound that is being baked; full scale is 1.
using Samples = std::vector<float>;

constexpr int sampleRate = 44100;
constexpr float sampleTime = 1.F / sampleRate;
constexpr float radiansPerCycle = 2 * std::numbers::pi_v<float>;

inline std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

inline float FromDecibels(float decibels) {
    return std::pow(10.F, decibels / 20);
}

} // namespace vetora
