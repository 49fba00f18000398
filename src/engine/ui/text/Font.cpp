/*
 * Builds a typeface from a file's bytes and an atlas that renders its letters on demand.
 */
#include "engine/ui/text/Font.h"

#include "engine/base/Utf8.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/Typeface.h"

namespace vetora {

std::shared_ptr<Font> Font::Load(Resources& resources, const std::string& name) {
    return std::make_shared<Font>(resources.ReadBytes(name, assetKind));
}

// The atlas keeps a reference to the typeface, so `face` must be declared before `atlas`: it is
// then made first and destroyed last.
Font::Font(std::string fileBytes)
    : face(std::make_unique<Typeface>(std::move(fileBytes))), atlas(std::make_unique<GlyphAtlas>(*face)) {}

// Defined here because the `unique_ptr` members need the complete types, which the header only
// declares.
Font::~Font() = default;

// Covers plain letters at scale 1; bold, outlined or differently sized ones have other keys in the
// atlas.
void Font::Prerender(std::string_view characters) {
    const int pixelSize = Clamp(RoundToInt(usualSize * Screen::PixelsPerUnit()), 1, GlyphAtlas::largestPixelSize);
    for (const char32_t code : DecodeUtf8(characters))
        atlas->Find(code, pixelSize, 0);
}

} // namespace vetora
