/*
 * Adds one clamped frame to both clocks; the scale touches just one of them.
 */
#include "engine/scene/Time.h"

#include "engine/base/Math.h"

namespace vetora {

void Time::Advance(float seconds) {
    unscaledDelta = Clamp(seconds, 0.F, longestFrame);
    delta = unscaledDelta * scale;
    unscaledElapsed += unscaledDelta;
    elapsed += delta;
    ++frameCount;
}

} // namespace vetora
