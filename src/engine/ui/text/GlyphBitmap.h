#pragma once

#include <cstdint>
#include <vector>

namespace vetora {

/// How much of each pixel a letter covers, in rows from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen on the baseline to the top left corner, with y up.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;

    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
    /// Without its empty margins.
    GlyphBitmap Cropped() const;
    /// Grown by `radius` pixels in every direction, with round corners.
    GlyphBitmap Swollen(float radius) const;
};

} // namespace vetora
