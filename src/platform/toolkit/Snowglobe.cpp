/*
 * Turns shaking into a particle rate at each fixed step. `MeasureShake` gives the strength, which
 * raises the rate or lets it sink; `AdvanceFlurry` gives a lower bound that dies out after the
 * start; the larger of the two goes to the `Particles`.
 */
#include "platform/toolkit/Snowglobe.h"

#include "engine/input/Input.h"
#include "engine/particles/Particles.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

#include <glm/common.hpp>

#include <algorithm>

namespace vetora {
namespace {

/// The share of the highest rate that is lost in a second of rest.
constexpr float settling = 0.33F;

} // namespace

void Snowglobe::OnCreated() {
    GetObject().Require<Particles>().SetEmission(false);
    previousAcceleration = Input::Acceleration();
    // Counts down through both phases: with the defaults it starts at 15, holds until 10 and fades
    // until 0.
    startEmissionCounter = startEmissionDuration + startEmissionFade;
}

void Snowglobe::OnFixedStep() {
    if (const float shakeDiff = MeasureShake(); shakeDiff >= minShakeDiff) {
        // With no range between the two limits, any shake that counts is a full one.
        const float range = maxShakeDiff - minShakeDiff;
        // With limits of 1 and 3, a shake of 2 has strength 0.5 and raises the rate by half its
        // range in a second.
        const float strength = range > 0 ? (shakeDiff - minShakeDiff) / range : 1;
        const float rise = Time::fixedStep * (maxEmissionRate - minEmissionRate) * strength;
        emissionRate = Clamp(emissionRate + rise, minEmissionRate, maxEmissionRate);
    } else {
        // This may fall below zero; the flurry's rate, which ends at 0, lifts it again below. From
        // the highest rate to nothing takes about three seconds.
        emissionRate -= maxEmissionRate * settling * Time::fixedStep;
    }
    emissionRate = std::max(emissionRate, AdvanceFlurry());

    auto& particles = GetObject().Require<Particles>();
    particles.SetRate(emissionRate);
    particles.SetEmission(emissionRate > 0);
}

float Snowglobe::MeasureShake() {
    if (Input::IsHeld(Key::space))
        return maxShakeDiff;
    const Vec3 change = glm::abs(Input::Acceleration() - previousAcceleration);
    previousAcceleration = Input::Acceleration();
    // The axis that changed most decides, as a change per second, so the limits do not depend on
    // the step's length.
    return std::max({change.x, change.y, change.z}) / Time::fixedStep;
}

float Snowglobe::AdvanceFlurry() {
    startEmissionCounter = std::max(startEmissionCounter - Time::fixedStep, 0.F);
    const bool fading = startEmissionCounter <= startEmissionFade;
    // With the defaults, 3 seconds left on the counter give 20 * 0.3 = 6.
    return startEmissionRateStart * (fading ? InverseLerp(0, startEmissionFade, startEmissionCounter) : 1);
}

} // namespace vetora
