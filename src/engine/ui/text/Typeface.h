#pragma once

#include "engine/ui/text/GlyphBitmap.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace vetora {

/// A TrueType file. Measures are shares of the font size. A character that it lacks is treated as a question mark.
class Typeface {
public:
    /// Throws if the bytes are no font.
    explicit Typeface(std::string fileBytes);
    ~Typeface();

    float Advance(char32_t code);
    /// What is added to the advance between these two.
    float Kerning(char32_t left, char32_t right);
    GlyphBitmap Render(char32_t code, int pixelSize);

private:
    class Face;

    char32_t Provided(char32_t code) const;

    std::string fileBytes;
    std::unique_ptr<Face> measuring;
    std::unique_ptr<Face> rendering;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;
};

} // namespace vetora
