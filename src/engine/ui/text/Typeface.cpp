/*
 * Measures and draws the characters of one font through SDL_ttf. Two faces are opened on the same
 * bytes: one stays at a large fixed size without hinting and gives advances and kernings that
 * scale to any font size, the other is resized for each bitmap. Measures are kept after the first
 * request, while bitmaps are drawn anew on each call.
 */
#include "engine/ui/text/Typeface.h"

#include "engine/base/Utf8.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vetora {

namespace {

/// So large that the library's whole pixels are as good as exact.
constexpr int measuringSize = 1000;

} // namespace

// Owns one open font and one start of the library. SDL_ttf counts its starts, so each TTF_Init
// needs its own TTF_Quit and two faces can live side by side.
class Typeface::Face {
public:
    Face(const std::string& bytes, int size, int hinting) : size(size) {
        if (TTF_Init() != 0)
            throw std::runtime_error(std::string("fonts cannot be used: ") + TTF_GetError());
        // The memory is read in place, not copied, so the bytes must outlive the font. The 1 hands
        // the stream over to be closed with it.
        font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, size);
        if (!font) {
            // The destructor does not run when the constructor throws, so the start is undone
            // here.
            TTF_Quit();
            throw std::runtime_error(std::string("not a font: ") + TTF_GetError());
        }
        TTF_SetFontHinting(font, hinting);
    }
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    TTF_Font* Get() const { return font; }

    void Resize(int newSize) {
        if (std::exchange(size, newSize) != newSize)
            TTF_SetFontSize(font, size);
    }

    // As a share of the font size; a failed measurement leaves 0.
    float WidthOf(std::u32string_view characters) const {
        int width = 0;
        TTF_SizeUTF8(font, EncodeUtf8(characters).c_str(), &width, nullptr);
        return static_cast<float>(width) / static_cast<float>(size);
    }

private:
    TTF_Font* font = nullptr;
    int size;
};

Typeface::Typeface(std::string bytes)
    : fileBytes(std::move(bytes)), measuring(std::make_unique<Face>(fileBytes, measuringSize, TTF_HINTING_NONE)),
      rendering(std::make_unique<Face>(fileBytes, measuringSize, TTF_HINTING_LIGHT)) {}

Typeface::~Typeface() = default;

char32_t Typeface::Provided(char32_t code) const {
    return TTF_GlyphIsProvided32(measuring->Get(), code) ? code : U'?';
}

float Typeface::Advance(char32_t code) {
    const auto [entry, isNew] = advances.try_emplace(code);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(measuring->Get(), Provided(code), nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / measuringSize;
    }
    return entry->second;
}

// Kept under the pair that was asked for, with the left character in the upper 32 bits, so that
// the order matters.
float Typeface::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        // The library reads modern kerning tables only when it shapes a whole text. The bars keep letters that reach
        // beyond their advance from widening it.
        const auto widthOf = [&](const std::u32string& letters) { return measuring->WidthOf(U'|' + letters + U'|'); };
        const char32_t a = Provided(left);
        const char32_t b = Provided(right);
        // Bars and single widths cancel out and the kerning remains. With bars of 200, letters of
        // 700 and 600 and a kerning of -50: 1650 - 1100 - 1000 + 400 = -50, or -0.05 of the font
        // size.
        entry->second = widthOf({a, b}) - widthOf({a}) - widthOf({b}) + widthOf({});
    }
    return entry->second;
}

GlyphBitmap Typeface::Render(char32_t code, int pixelSize) {
    // Comes first, since the metrics, the ascent and the surface below all depend on the current
    // size.
    rendering->Resize(pixelSize);
    TTF_Font* font = rendering->Get();
    code = Provided(code);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);

    // The palette index of a shaded rendering is its coverage.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Shaded(font, code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface)
        return {};
    // The surface is taken to begin at the pen and the ascent, or further out where the glyph
    // reaches beyond them.
    GlyphBitmap bitmap{surface->w, surface->h, std::min(left, 0), std::max(top, TTF_FontAscent(font))};
    for (std::ptrdiff_t y = 0; y < surface->h; ++y) {
        // Rows can be padded, so they are found by the pitch and copied only up to the width.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + surface->w);
    }
    return bitmap.Cropped();
}

} // namespace vetora
