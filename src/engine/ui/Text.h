#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"

namespace vetora {

/// Shows UTF-8 text in its object's rectangle. It knows the tags `<b>`, `<i>` and `<color=#rrggbb>`; any other is
/// shown as it stands. See docs/formats/pictures.md.
class Text final : public Graphic {
public:
    VETORA_NESTED_ENUM(Align, topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight);

    const std::string& GetText() const { return text; }
    void SetText(std::string newText) { text = std::move(newText); }
    /// As a reader sees it, without the tags.
    std::string PlainText() const;

    /// Without one, the text is set in `Font::standardName`.
    const Asset<Font>& GetFont() const { return font; }
    void SetFont(Asset<Font> newFont) { font = std::move(newFont); }
    float FontSize() const { return size; }
    void SetFontSize(float newSize) { size = newSize; }
    Align GetAlign() const { return align; }
    void SetAlign(Align newAlign) { align = newAlign; }
    bool Wraps() const { return wrap; }
    void SetWrap(bool wraps) { wrap = wraps; }
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float spacing) { lineSpacing = spacing; }
    void SetOutlineColor(Color newColor) { outlineColor = newColor; }

    /// Its lines as they lie in a rectangle of that size. Good until the next call.
    const TextLayout& LayoutIn(Vec2 room);
    /// Whether it sticks out of its rectangle even at its smallest.
    bool Overflows();

    void Draw(DrawList& list, const Placement& placement) override;
    Vec2 PreferredSize(float maxWidth) override;

private:
    /// A layout and all that it was made from, so that no way of changing a field can leave it stale.
    struct Cache {
        std::string text;
        std::shared_ptr<Font> font;
        TextLayout::Options options;
        TextLayout layout;
    };

    const TextLayout& Refresh(Cache& cache, Vec2 room, float smallestSize);
    void CheckContent() const override;

    std::string text;
    Asset<Font> font;
    float size = Font::usualSize;
    /// It shrinks down to this size to fit its rectangle; 0 never shrinks.
    float minSize = 0;
    Align align = Align::center;
    bool wrap = true;
    /// Off for what players type.
    bool rich = true;
    float lineSpacing = 1;
    /// The thickness of the line around the letters.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// How far below the letters a second copy in the outline's colour lies.
    float shadow = 0;
    Cache shown;
    Cache measured;

    VETORA_FIELDS(Graphic, text, font, size, minSize, align, wrap, rich, lineSpacing, outline, outlineColor, shadow)
};

} // namespace vetora
