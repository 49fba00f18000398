#pragma once

#include "engine/base/Service.h"

#include <cstdint>

namespace vetora {

/// The frame clock, in seconds. The `World` owns and advances it.
class Time : public Service<Time> {
public:
    static constexpr float fixedStep = 0.02F;
    /// A longer frame counts as this long, so that a hiccup cannot skip over what the game waits for.
    static constexpr float longestFrame = 1.F / 3;

    static float Delta() { return Get().delta; }
    static float UnscaledDelta() { return Get().unscaledDelta; }
    /// The sums of the above since the world began.
    static double Elapsed() { return Get().elapsed; }
    static double UnscaledElapsed() { return Get().unscaledElapsed; }
    static std::int64_t FrameCount() { return Get().frameCount; }

    static float Scale() { return Get().scale; }
    static void SetScale(float newScale) { Get().scale = newScale; }

    void Advance(float seconds);

private:
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double elapsed = 0;
    double unscaledElapsed = 0;
    std::int64_t frameCount = 0;
};

} // namespace vetora
