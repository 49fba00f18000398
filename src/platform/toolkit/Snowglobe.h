#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace vetora {

/// Drives the `Particles` on its object: a flurry at first, which dies down, and a new one when the device is shaken.
/// Holding the space key counts as the hardest shake. Rates are particles a second.
class Snowglobe final : public Component {
public:
    float minEmissionRate = 0;
    float maxEmissionRate = 0;
    /// The weakest shake that counts, and the one that raises the rate by its whole range in a second.
    float minShakeDiff = 0.6F;
    float maxShakeDiff = 0.6F;
    /// The first flurry's rate, how long it holds and how long it then takes to fade.
    float startEmissionRateStart = 20;
    float startEmissionDuration = 5;
    float startEmissionFade = 10;

    float EmissionRate() const { return emissionRate; }

    VETORA_FIELDS(Component, minEmissionRate, maxEmissionRate, minShakeDiff, maxShakeDiff, startEmissionRateStart,
                  startEmissionDuration, startEmissionFade)

    void OnCreated() override;
    void OnFixedStep() override;

    float MeasureShake();
    /// Returns the first flurry's present rate.
    float AdvanceFlurry();

    Vec3 previousAcceleration{};
    float emissionRate = 0;
    float startEmissionCounter = 0;
};

} // namespace vetora
