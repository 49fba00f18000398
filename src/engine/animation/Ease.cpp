/*
 * Turns a share of the time into a share of the way, with one formula for each ease between two
 * fixed ends.
 */
#include "engine/animation/Ease.h"

#include "engine/base/Math.h"

#include <cmath>

namespace vetora {
namespace {

// Goes below 0 before it rises: at 0.5 it is about -0.088.
float InBack(float t) {
    constexpr float overshoot = 1.70158F;
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A fall and three ever lower hops, all arcs of the same parabola.
float Bounce(float t) {
    // Stretches the time so that the arcs meet at 1, 2 and 2.5. Each arc is 1 at its edges and `1
    // - halfWidth * halfWidth` in its middle, so the lowest points are 0, 0.75, 0.9375 and about
    // 0.984.
    const float x = t * 2.75F;
    const auto arc = [x](float middle, float halfWidth) {
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    if (x < 1)
        return arc(0, 1);
    if (x < 2)
        return arc(1.5F, 0.5F);
    return x < 2.5F ? arc(2.25F, 0.25F) : arc(2.625F, 0.125F);
}

} // namespace

float Eased(Ease ease, float t) {
    // Also where `step` gets its jump to 1, as its own case gives only 0.
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    const float left = 1 - t;
    switch (ease) {
    case Ease::linear: break;
    case Ease::step: return 0;
    case Ease::smooth: return 0.5F - 0.5F * std::cos(t * pi);
    case Ease::in: return t * t;
    case Ease::out: return 1 - left * left;
    case Ease::inOut: return t < 0.5F ? 2 * t * t : 1 - 2 * left * left;
    case Ease::inCubic: return t * t * t;
    case Ease::outCubic: return 1 - left * left * left;
    case Ease::inBack: return InBack(t);
    // The `in` form run backwards and turned over, so it passes 1 before it settles.
    case Ease::outBack: return 1 - InBack(left);
    case Ease::elastic: return 1 - left * std::exp2(-7 * t) * std::cos(t * 6 * pi);
    case Ease::bounce: return Bounce(t);
    }
    return t;
}

} // namespace vetora
