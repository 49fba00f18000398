#pragma once

#include "bake/sculpt/Shell.h"

namespace vetora {

/// Colour on whatever surface lies within an ellipsoid.
struct Paint {
    enum class Pattern { solid, stripes, spots };
    static constexpr int everyShell = -1;

    Pattern pattern = Pattern::solid;
    Oval region;
    bool mirrored = false;
    int shell = 0;
    /// Indices into the palette. Several make a gradient up the region.
    std::vector<int> colors;
    float opacity = 1;
    /// Half the width of its edge.
    float soft = 0;
    /// The spacing of stripes and spots, and their width.
    float every = 1;
    float width = 0;
    /// The share of a spot's width that stays bare, for rosettes.
    float hollow = 0;

    /// `below` with this paint on it.
    Color Over(Color below, Vec3 point, const Palette& palette) const;
};

} // namespace vetora
