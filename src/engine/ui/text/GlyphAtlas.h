#pragma once

#include "engine/base/Math.h"

#include <map>
#include <memory>
#include <tuple>

namespace vetora {

class Texture;
class Typeface;

/// White pictures of a typeface's letters, rendered on demand and packed into shared textures.
class GlyphAtlas {
public:
    struct Glyph {
        /// None for a letter that leaves no ink.
        std::shared_ptr<Texture> texture;
        /// In pixels from the pen on the baseline, with y up.
        Box2 area;
        /// From the top left to the bottom right.
        Box2 uv;
    };

    static constexpr int largestPixelSize = 384;

    explicit GlyphAtlas(Typeface& face) : face(face) {}

    /// With its strokes thickened by `swell` pixels on each side. Good until the next call.
    const Glyph& Find(char32_t code, int pixelSize, float swell);

private:
    Glyph Render(char32_t code, int pixelSize, float swell);
    /// A square page of `side` texels.
    void StartPage(int side);

    Typeface& face;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
    std::shared_ptr<Texture> page;
    int texelsInPages = 0;
    int rowX = 0;
    int rowY = 0;
    int rowHeight = 0;
};

} // namespace vetora
