/*
 * Converts pixels between bytes, floats and encoded files, and edits them in memory. However a
 * picture is filled, its vector holds width times height pixels, row after row, and `IndexOf`
 * turns a column and a row into a place in it. Decoding and encoding go through stb with four
 * channels a pixel, so that its bytes and `Pixel` share one layout. Input that cannot be handled
 * ends in an exception.
 */
#include "engine/render/Picture.h"

#include "engine/base/Math.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>

namespace vetora {

namespace {

constexpr int channels = 4;

// Rounds to the nearest step: 0.5 gives 127.5, which becomes 128. A NaN fails `channel > 0` and so
// becomes 0 without reaching `lround`.
std::uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<std::uint8_t>(std::lround(std::min(channel, 1.F) * 255)) : 0;
}

} // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const {
    const auto part = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    return {part(r), part(g), part(b), part(a)};
}

Picture::Picture(int width, int height, Pixel fill) : width(width), height(height) {
    if (width < 1 || height < 1 || width > longestSide || height > longestSide)
        throw std::runtime_error(fmt::format("a picture cannot be {} by {} pixels", width, height));
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

Picture Picture::Decode(std::string_view bytes, int longest) {
    // The decoder knows more formats, whose readers have seen less hostile input.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8"))
        throw std::runtime_error("the picture is neither a PNG nor a JPEG");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    // stb takes the length as an int, so longer input is cut at the largest int instead of
    // wrapping to a negative size.
    const int size = static_cast<int>(std::min<std::size_t>(bytes.size(), std::numeric_limits<int>::max()));
    int width = 0;
    int height = 0;
    if (stbi_info_from_memory(data, size, &width, &height, nullptr) == 0)
        throw std::runtime_error("the picture is damaged");
    if (width > longest || height > longest)
        throw std::runtime_error(fmt::format("the picture is too large at {} by {} pixels", width, height));
    const int expectedWidth = width;
    const int expectedHeight = height;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, channels), &stbi_image_free);
    if (!decoded || width != expectedWidth || height != expectedHeight)
        throw std::runtime_error("the picture is damaged");
    // Copied once, straight from the decoder: a fill first would double the time of a large picture.
    Picture picture;
    picture.width = width;
    picture.height = height;
    const auto* first = reinterpret_cast<const Pixel*>(decoded.get());
    picture.pixels.assign(first, first + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    return picture;
}

std::string Picture::EncodePng() const {
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (IsEmpty() || stbi_write_png_to_func(append, &bytes, width, height, channels, Data(), 0) == 0)
        throw std::runtime_error("the picture cannot be written as a PNG");
    return bytes;
}

void Picture::Paste(const Picture& part, int x, int y) {
    // With `x` at -3 and a part 10 wide, columns 0 to 6 are written, read from the part's column 3
    // onwards.
    const int left = std::max(x, 0);
    const int right = std::min(x + part.width, width);
    // With no overlap sideways, the loop below could ask `IndexOf` for a column outside and throw.
    if (left >= right)
        return;
    for (int row = std::max(y, 0); row < std::min(y + part.height, height); ++row)
        std::copy_n(&part.pixels[part.IndexOf(left - x, row - y)], right - left, &At(left, row));
}

void Picture::FlipRows() {
    // An odd height leaves its middle row alone: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int row = 0; row < height / 2; ++row)
        std::swap_ranges(&At(0, row), &At(0, row) + width, &At(0, height - 1 - row));
}

Picture Picture::Shrunk(int factor) const {
    if (factor < 1)
        throw std::invalid_argument("a picture shrinks by a factor of at least 1");
    // The division drops the remainder: 10 columns by a factor of 4 give 2, and the last two are
    // not read. A factor above either side gives 0, which the constructor refuses.
    Picture small(width / factor, height / factor);
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x) {
            Color sum{0, 0, 0, 0};
            for (int sample = 0; sample < factor * factor; ++sample) {
                const Color color = At(x * factor + sample % factor, y * factor + sample / factor).ToColor();
                // Weighs each colour by its alpha. By a factor of 2, one opaque red pixel and
                // three clear ones sum to red 1 and alpha 1, which ends as full red with alpha
                // 0.25, stored as 64.
                sum = sum + color.WithAlpha(1) * color.a;
            }
            // A wholly clear block keeps the default pixel, which avoids a division by zero.
            if (sum.a > 0)
                small.At(x, y) =
                    Pixel::From((sum * (1 / sum.a)).WithAlpha(sum.a / static_cast<float>(factor * factor)));
        }
    return small;
}

std::size_t Picture::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw std::out_of_range("a pixel outside of the picture was asked for");
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

} // namespace vetora
