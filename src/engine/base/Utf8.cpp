/*
 * Converts between UTF-8 and one char32_t per character, with one table of limits telling both
 * directions how many bytes a character takes. Decoding does not stop at malformed input: it
 * replaces the lead byte and resumes at the byte after it.
 */
#include "engine/base/Utf8.h"

#include <array>
#include <bit>

namespace vetora {

namespace {

/// The first character that needs more bytes than its index.
constexpr std::array<char32_t, 5> limits{0, 0x80, 0x800, 0x10000, 0x110000};

/// Removes one character from the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0)
        return lead;
    // A single leading 1 bit marks a continuation byte, which cannot lead. From here on a failure
    // has removed only the lead.
    if (length == 1 || length > 4 || text.size() < length - 1)
        return replacementCharacter;

    char32_t character = lead & (0x7FU >> length);
    for (const char next : text.substr(0, length - 1)) {
        if ((next & 0xC0) != 0x80)
            return replacementCharacter;
        character = character << 6 | (next & 0x3F);
    }
    // Besides surrogates this refuses overlong forms: C0 80 would give 0, below the 0x80 where two
    // bytes begin.
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (surrogate || character < limits[length - 1] || character >= limits[length])
        return replacementCharacter;
    text.remove_prefix(length - 1);
    return character;
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        unsigned trailing = 0;
        while (trailing < 3 && character >= limits[trailing + 1])
            ++trailing;
        // The low byte holds the length marker: for 0xE9, 0xFF80 >> 1 ends in C0, and the bytes
        // are C3 A9.
        const unsigned marker = trailing == 0 ? 0 : 0xFF80U >> trailing;
        text += static_cast<char>(marker | character >> (6 * trailing));
        while (trailing-- > 0)
            text += static_cast<char>(0x80 | (character >> (6 * trailing) & 0x3F));
    }
    return text;
}

} // namespace vetora
