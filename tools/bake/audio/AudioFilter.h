#pragma once

#include "bake/audio/Samples.h"

#include <algorithm>

namespace vetora {

/// A two-pole state-variable filter, which stays calm while its frequency is swept.
class AudioFilter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    /// The higher `sharpness`, the narrower the band; the default has no resonance.
    Output Step(float input, float hertz, float sharpness = 0.707F) {
        const float tuning = std::tan(radiansPerCycle / 2 * std::min(hertz * sampleTime, 0.45F));
        const float damping = 1 / sharpness;
        const float high = (input - (damping + tuning) * bandState - lowState) / (1 + tuning * (damping + tuning));
        const float band = tuning * high + bandState;
        const float low = tuning * band + lowState;
        bandState = band + tuning * high;
        lowState = low + tuning * band;
        return {low, band * damping, high};
    }

private:
    float bandState = 0;
    float lowState = 0;
};

} // namespace vetora
