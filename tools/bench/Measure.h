#pragma once

#include "engine/render/Graphics.h"

#include <array>
#include <string>

namespace vetora {

/// In milliseconds.
struct FrameTimes {
    double median = 0;
    /// The 99th percentile.
    double slow = 0;
};

inline constexpr std::array measuredQualities{GraphicsQuality::low, GraphicsQuality::medium, GraphicsQuality::high};

struct RunFigures {
    /// Milliseconds until the first frame has been shown.
    double startUp = 0;
    std::array<FrameTimes, measuredQualities.size()> frames;
    double peakMegabytes = 0;
};

/// Each of these runs in a process of its own, so that none inherits another's memory or warm driver.
/// They throw if that process fails or logs an error.
RunFigures MeasureEmptyWindow(int frames);
/// The game's first scene, unless another is named.
RunFigures MeasureGame(const std::string& scene, int frames);
/// Steps, without drawing, `animators` copies of a template among plain objects, `objects` in all.
FrameTimes MeasureLogic(const std::string& animatedTemplate, int animators, int objects, int frames);

} // namespace vetora
