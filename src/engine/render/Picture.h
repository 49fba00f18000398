#pragma once

#include "engine/base/Color.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vetora {

/// A colour in four bytes, with straight alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    /// Channels beyond 0..1 saturate.
    static Pixel From(Color color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top left.
class Picture {
public:
    static constexpr int longestSide = 8192;

    Picture() = default;
    /// Throws `std::runtime_error` for a side below 1 or above `longestSide`.
    Picture(int width, int height, Pixel fill = {});

    /// Reads PNG or JPEG. Throws `std::runtime_error` for anything damaged or with a side above `longest`, before it
    /// takes the memory.
    static Picture Decode(std::string_view bytes, int longest = longestSide);
    std::string EncodePng() const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return pixels.empty(); }
    /// Throws outside the picture.
    Pixel& At(int x, int y) { return pixels[IndexOf(x, y)]; }
    Pixel At(int x, int y) const { return pixels[IndexOf(x, y)]; }
    Pixel* Data() { return pixels.data(); }
    const Pixel* Data() const { return pixels.data(); }

    /// Replaces the pixels that `part` covers with its top left corner at `x`, `y`. What sticks out is left off.
    void Paste(const Picture& part, int x, int y);
    void FlipRows();
    /// Smaller by a whole factor. Transparent pixels do not tint their neighbours.
    Picture Shrunk(int factor) const;

private:
    std::size_t IndexOf(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace vetora
