#pragma once

#include "engine/base/Fields.h"

namespace vetora {

/// How fast a boxed patient uses up one of its supplies, and how fast that need is met or grows. A full supply is 1.
struct AnimalNeedsTimes {
    /// At occupancy 0 a box uses `consumeFacilityFactorMin` / `consumeTime` of its supply a second.
    float consumeTime = 1;
    /// The factors on consumption in an empty clinic and in one whose every box holds a patient.
    float consumeFacilityFactorMin = 1;
    float consumeFacilityFactorMax = 0.4F;
    /// Seconds for the need's value to go from 0 to 1 while supplied, and back while not.
    float statusIncreaseTime = 1;
    float statusDecreaseTime = 1;
    VETORA_RECORD(AnimalNeedsTimes, consumeTime, consumeFacilityFactorMin, consumeFacilityFactorMax, statusIncreaseTime,
                  statusDecreaseTime)

    /// Per second.
    float consumeFactor = 0;
    float statusIncreaseFactor = 0;
    float statusDecreaseFactor = 0;

    /// Works the rates out of the times, as for an empty clinic.
    void Init();
    /// `facilityFactor` is patients per box, taken as 0 to 1.
    void SetFacilityFactor(float facilityFactor);
};

} // namespace vetora
