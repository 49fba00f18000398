/*
 * Parses the digits of a hex colour as one number, then shifts each channel out and scales it to
 * 0..1.
 */
#include "engine/base/Color.h"

#include <charconv>

namespace vetora {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9))
        return std::nullopt;
    unsigned digits = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means a character that is no hex digit.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end)
        return std::nullopt;

    const auto channel = [&](int shift, unsigned full) {
        return static_cast<float>((digits >> shift) & full) / static_cast<float>(full);
    };
    if (text.size() == 4)
        return Color{channel(8, 0xf), channel(4, 0xf), channel(0, 0xf)};
    // Appends an opaque alpha: #ff8000 becomes 0xff8000ff and shares the eight-digit path.
    if (text.size() == 7)
        digits = digits << 8 | 0xff;
    return Color{channel(24, 0xff), channel(16, 0xff), channel(8, 0xff), channel(0, 0xff)};
}

} // namespace vetora
