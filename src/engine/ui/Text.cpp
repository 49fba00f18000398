/*
 * Draws text by way of a cached layout, whose letters become textured quads from the font's atlas.
 * `Refresh` stands between the fields and every layout, and makes a new one only when the text,
 * font or options differ from those in the cache. `Draw` then paints the same layout up to three
 * times, from back to front: shadow, outline, letters.
 */
#include "engine/ui/Text.h"

#include "engine/base/Utf8.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace vetora {

namespace {

constexpr float italicSlant = 0.2F;
/// A text in the world has no size on the screen that would last.
constexpr float worldPixelSize = 64;

/// Turns a layout into quads, one layer of ink at a time.
class LetterPainter {
public:
    // Keeps references to the layout, atlas and placement, so it must not outlive them or a
    // renewal of the layout's cache.
    LetterPainter(const TextLayout& layout, GlyphAtlas& atlas, const Graphic::Placement& placement, Vec2 alignment,
                  bool onScreen)
        : layout(layout), atlas(atlas), placement(placement), alignment(alignment) {
        const Mat4& matrix = placement.matrix;
        // Scales count in whole steps, so that a popping panel does not render its letters anew in every frame.
        const float scale = std::max(1.F, std::round(glm::length(Vec3(matrix[1]))));
        const float wanted = onScreen ? layout.fontSize * Screen::PixelsPerUnit() * scale : worldPixelSize;
        pixelSize = Clamp(RoundToInt(wanted), 1, GlyphAtlas::largestPixelSize);
        // Neither turned nor scaled; the translation does not matter here, as `Snap` allows for
        // it.
        const bool atRest =
            glm::distance(Vec2(matrix[0]), Vec2(1, 0)) + glm::distance(Vec2(matrix[1]), Vec2(0, 1)) < 1e-4F;
        snaps = onScreen && atRest && wanted <= GlyphAtlas::largestPixelSize;
        // Without snapping, the units follow from the size really rendered, so letters keep their
        // layout size when `pixelSize` was clamped or fixed. At a font size of 32 in the world,
        // that is 64 / 32 = 2 pixels a unit.
        pixelsPerUnit = snaps ? Screen::PixelsPerUnit() : static_cast<float>(pixelSize) / layout.fontSize;
    }

    /// `colorOf` gives the colour of a `StyledCharacter`.
    void Paint(DrawList& list, float swell, float drop, const auto& colorOf) const {
        const Box2& bounds = placement.bounds;
        // In a box 100 high, text 60 high with an alignment of 0.5 starts 20 below the top. Text
        // that is too tall has negative spare room and sticks out by the same shares.
        const float top = bounds.max.y - (bounds.Size().y - layout.extent.y) * alignment.y - drop;
        for (const TextLayout::Line& line : layout.lines) {
            const float left = bounds.min.x + (bounds.Size().x - line.width) * alignment.x;
            for (const auto& [character, x] : line.letters)
                PaintLetter(list, character, Snap({left + x, top - line.baseline}), swell, colorOf(character));
        }
    }

private:
    Vec2 Snap(Vec2 point) const {
        // The translation is added for the rounding and taken off again, since the list's
        // transform applies it later. At 2 pixels a unit, origin 0.3 and point 10 make 20.6
        // pixels, rounded to 21, so the point becomes 10.2.
        const Vec2 origin(placement.matrix[3]);
        return snaps ? glm::floor((origin + point) * pixelsPerUnit + 0.5F) / pixelsPerUnit - origin : point;
    }

    void PaintLetter(DrawList& list, const StyledCharacter& character, Vec2 pen, float swell, Color color) const {
        swell += character.bold ? TextLayout::boldSwell * layout.fontSize : 0;
        const auto& [texture, area, uv] = atlas.Find(character.code, pixelSize, swell * pixelsPerUnit);
        // Letters without ink have no texture, nor do those too large for an atlas page.
        if (!texture)
            return;
        const float slant = character.italic ? italicSlant : 0;
        // Italics lean about a line a quarter of the pixel size above the baseline, so they stay
        // roughly in place. At 64 pixels, the baseline shifts 3.2 pixels left and a point 48 above
        // it shifts 6.4 right.
        const float middle = static_cast<float>(pixelSize) / 4;
        const auto corner = [&](float x, float y, float u, float v) {
            return DrawList::Vertex{{pen + Vec2(x + (y - middle) * slant, y) / pixelsPerUnit, 0}, {u, v}, color};
        };
        list.SetTexture(texture);
        // The area has y up while the texture's v runs down, so the lowest y goes with the highest
        // v.
        list.AddQuad(
            {corner(area.min.x, area.min.y, uv.min.x, uv.max.y), corner(area.min.x, area.max.y, uv.min.x, uv.min.y),
             corner(area.max.x, area.max.y, uv.max.x, uv.min.y), corner(area.max.x, area.min.y, uv.max.x, uv.max.y)});
    }

    const TextLayout& layout;
    GlyphAtlas& atlas;
    const Graphic::Placement& placement;
    /// Shares of the spare room that lie to the left and above.
    Vec2 alignment;
    int pixelSize;
    float pixelsPerUnit;
    /// Whether the letters' pixels can be laid exactly on the screen's.
    bool snaps;
};

} // namespace

std::string Text::PlainText() const {
    std::u32string codes;
    for (const StyledCharacter& character : rich ? ParseRichText(text) : ParsePlainText(text))
        codes += character.code;
    return EncodeUtf8(codes);
}

const TextLayout& Text::Refresh(Cache& cache, Vec2 room, float smallestSize) {
    // This fills in the field itself, and must come before the font is compared and used below.
    if (!font)
        font = Asset<Font>(std::string(Font::standardName));
    const TextLayout::Options options{room, size, smallestSize, lineSpacing, wrap, rich};
    if (cache.font != font.Share() || cache.options != options || cache.text != text)
        cache = {text, font.Share(), options, TextLayout::Make(text, font->Face(), options)};
    return cache.layout;
}

const TextLayout& Text::LayoutIn(Vec2 room) {
    return Refresh(shown, room, minSize);
}

bool Text::Overflows() {
    const Vec2 room = Rect::BoundsOf(GetObject()).Size();
    return !LayoutIn(room).FitsIn(room);
}

// It has a cache of its own because it asks for other options than `LayoutIn`; with a shared one,
// measuring and drawing would keep throwing out each other's layout.
Vec2 Text::PreferredSize(float maxWidth) {
    return Refresh(measured, {maxWidth, 0}, 0).extent;
}

void Text::Draw(DrawList& list, const Placement& placement) {
    // A size of 0 would also divide by 0 in `shrink` below.
    if (text.empty() || size <= 0)
        return;
    const TextLayout& layout = LayoutIn(placement.bounds.Size());
    const Canvas* canvas = GetObject().GetAbove<Canvas>();
    const bool onScreen = !canvas || canvas->GetSpace() == Canvas::Space::screen;
    // Relies on `Align` listing three rows of three: `bottomRight` is 8, which gives column 2 and
    // row 2, hence (1, 1), with all spare room to the left and above.
    const Vec2 alignment = Vec2(IndexOf(align) % 3, static_cast<int>(align) / 3) * 0.5F;
    const LetterPainter painter(layout, font->Atlas(), placement, alignment, onScreen);
    const float opacity = placement.color.a;
    // Outline and shadow shrink along with the letters: when size 28 is fitted at 14, an outline
    // of 2 becomes 1.
    const float shrink = layout.fontSize / size;

    list.SetTransform(placement.matrix);
    // The outline shows through fading letters, so it fades faster than they do.
    const auto rimColor = [&](const StyledCharacter&) {
        return outlineColor.WithAlpha(outlineColor.a * opacity * opacity);
    };
    if (shadow != 0)
        painter.Paint(list, outline * shrink, shadow * shrink, rimColor);
    if (outline > 0)
        painter.Paint(list, outline * shrink, 0, rimColor);
    // A colour from a tag replaces the text's colour but still fades with its opacity.
    painter.Paint(list, 0, 0, [&](const StyledCharacter& character) {
        return character.color ? character.color->WithAlpha(character.color->a * opacity) : placement.color;
    });
}

void Text::CheckContent() const {
    if (size <= 0 || minSize > size)
        throw std::runtime_error("a text's size must be above 0 and at least its minSize");
}

} // namespace vetora
