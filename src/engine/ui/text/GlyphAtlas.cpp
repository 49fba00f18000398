#include "engine/ui/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/ui/text/Typeface.h"

#include <algorithm>

namespace vetora {

namespace {

/// Most pages are small, as what one screen shows fills little of a page; a letter too large for one gets a large
/// page.
constexpr int smallPageSize = 512;
constexpr int largePageSize = 1024;
/// Texels that all pages together may take before the letters are rendered afresh.
constexpr int mostTexels = 6 * largePageSize * largePageSize;
constexpr float swellStep = 0.25F;
constexpr float largestSwell = 32;
/// Keeps filtering from picking up a neighbour.
constexpr int margin = 1;
constexpr Pixel clearWhite{255, 255, 255, 0};

} // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t code, int pixelSize, float swell) {
    const int swellSteps = RoundToInt(Clamp(swell, 0.F, largestSwell) / swellStep);
    const std::tuple key{code, pixelSize, swellSteps};
    if (const auto found = glyphs.find(key); found != glyphs.end())
        return found->second;
    Glyph glyph = Render(code, pixelSize, static_cast<float>(swellSteps) * swellStep);
    return glyphs[key] = std::move(glyph);
}

GlyphAtlas::Glyph GlyphAtlas::Render(char32_t code, int pixelSize, float swell) {
    const GlyphBitmap bitmap = face.Render(code, pixelSize).Swollen(swell);
    const int width = bitmap.width + 2 * margin;
    const int height = bitmap.height + 2 * margin;
    if (bitmap.coverage.empty() || std::max(width, height) > largePageSize)
        return {};

    Picture picture(width, height, clearWhite);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            picture.At(x + margin, y + margin).a = bitmap.coverage[bitmap.IndexOf(x, y)];

    if (page && rowX + width > page->Width()) {
        rowY += rowHeight;
        rowX = rowHeight = 0;
    }
    if (!page || rowY + height > page->Height() || width > page->Width())
        StartPage(std::max(width, height) > smallPageSize ? largePageSize : smallPageSize);
    page->Update(picture, rowX, rowY);
    const Vec2 corner(rowX, rowY);
    rowX += width;
    rowHeight = std::max(rowHeight, height);

    const Vec2 size(width, height);
    const Vec2 bottomLeft(bitmap.left - margin, bitmap.top + margin - height);
    return {page, {bottomLeft, bottomLeft + size}, {corner / page->Size(), (corner + size) / page->Size()}};
}

void GlyphAtlas::StartPage(int side) {
    // Dragging the window's edge asks for ever new sizes. What is still needed comes back by itself.
    texelsInPages += side * side;
    if (texelsInPages > mostTexels) {
        glyphs.clear();
        texelsInPages = side * side;
    }
    page = std::make_shared<Texture>(Picture(side, side, clearWhite), Texture::Filter::plain);
    rowX = rowY = rowHeight = 0;
}

} // namespace vetora
