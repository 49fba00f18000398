/*
 * Trims a letter's coverage picture to its ink and thickens its strokes. Both return a new bitmap
 * and adjust `left` and `top`, so that the ink keeps its place relative to the pen.
 */
#include "engine/ui/text/GlyphBitmap.h"

#include "engine/base/Math.h"

#include <algorithm>

namespace vetora {

GlyphBitmap GlyphBitmap::Cropped() const {
    int minX = width;
    int minY = height;
    int endX = 0;
    int endY = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (coverage[IndexOf(x, y)] == 0)
                continue;
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            endX = std::max(endX, x + 1);
            endY = y + 1;
        }
    }
    // Without any ink the ends were never set, and the minima still lie at the far edges.
    if (endY == 0)
        return {};

    // Rows run downwards while `top` counts upwards, so rows cut off above lower it.
    GlyphBitmap cropped{endX - minX, endY - minY, left + minX, top - minY};
    for (int y = minY; y < endY; ++y) {
        const std::uint8_t* row = &coverage[IndexOf(0, y)];
        cropped.coverage.insert(cropped.coverage.end(), row + minX, row + endX);
    }
    return cropped;
}

GlyphBitmap GlyphBitmap::Swollen(float radius) const {
    if (radius <= 0 || coverage.empty())
        return *this;
    const int reach = CeilToInt(radius);
    GlyphBitmap swollen{width + 2 * reach, height + 2 * reach, left - reach, top + reach};
    swollen.coverage.resize(swollen.IndexOf(0, swollen.height));

    // A pixel's coverage tells how far the edge reaches into it, so a copy that is shifted by some distance counts
    // with that coverage plus what is left of the radius.
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // With a radius of 1, a shift of (1, 0) leaves 0 to spare and copies coverage as it
            // is; (1, 1) leaves -106, so a full 255 counts as 149. At -255 or less not even a full
            // pixel would leave a mark.
            const int spare = RoundToInt((radius - glm::length(Vec2(dx, dy))) * 255);
            if (spare <= -255)
                continue;
            for (int y = 0; y < height; ++y) {
                const std::uint8_t* from = &coverage[IndexOf(0, y)];
                std::uint8_t* to = &swollen.coverage[swollen.IndexOf(reach + dx, y + reach + dy)];
                // The lower bound `to[x]` keeps the strongest of the overlapping copies, and empty
                // pixels add nothing, however much is to spare.
                for (int x = 0; x < width; ++x)
                    to[x] = static_cast<std::uint8_t>(Clamp<int>(from[x] > 0 ? from[x] + spare : 0, to[x], 255));
            }
        }
    }
    return swollen;
}

} // namespace vetora
