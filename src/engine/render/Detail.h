#pragma once

#include <span>

namespace vetora {

/// How a mesh seen from afar gives way to one of its coarser levels.
struct Detail {
    /// The largest stray, in pixels, that a level may show on screen while it is held.
    static constexpr float mostPixels = 3;
    /// A mesh moves to a coarser level once its stray there is this share of `mostPixels`, 2 pixels, where an edge that
    /// moves hardly shows, and holds it up to `mostPixels`, so that one seen at the edge between two does not flicker.
    static constexpr float coarserShare = 2.F / 3;
    /// At low quality a level may stray this many times as far, as its light is coarse too.
    static constexpr float lowQualityReach = 2;

    /// The level to show next, from 0, the full mesh, to `errors.size()`. `errors` are the coarser levels' strays on
    /// screen, growing, and `current` the level shown now.
    static int Choose(std::span<const float> errors, int current, float limit = mostPixels);
};

} // namespace vetora
