/*
 * Converts the cache list between the program's UTF-8 and the file's UTF-16, one 16-bit unit at a
 * time with the low byte first. Characters above U+FFFF are split into two surrogates on writing
 * and joined again on reading.
 */
#include "store/crosspromo/CacheText.h"

#include "engine/base/Utf8.h"

namespace vetora::CrossPromotion {
namespace {

void Append(std::string& bytes, char32_t unit) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>((unit >> 8) & 0xFF));
}

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

} // namespace

std::string EncodeCacheText(std::string_view utf8) {
    std::string bytes = "\xFF\xFE";
    for (const char32_t character : DecodeUtf8(utf8)) {
        if (character < 0x10000) {
            Append(bytes, character);
        } else {
            // U+1F600 leaves 0xF600 here; its upper ten bits, 0x3D, give 0xD83D and its lower ten,
            // 0x200, give 0xDE00.
            const char32_t above = character - 0x10000;
            Append(bytes, 0xD800 + (above >> 10));
            Append(bytes, 0xDC00 + (above & 0x3FF));
        }
    }
    return bytes;
}

std::string DecodeCacheText(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE"))
        bytes.remove_prefix(2);
    std::u32string characters;
    const auto unitAt = [&](std::size_t at) {
        // Going through unsigned char keeps bytes from 0x80 up from being sign-extended into the
        // other half.
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[at]) |
                                     (static_cast<unsigned char>(bytes[at + 1]) << 8));
    };
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const char32_t unit = unitAt(at);
        // The size check comes before the second read, so a high surrogate at the end never reads
        // past the data.
        if (IsHighSurrogate(unit) && at + 3 < bytes.size() && IsLowSurrogate(unitAt(at + 2))) {
            characters.push_back(0x10000 + ((unit - 0xD800) << 10) + (unitAt(at + 2) - 0xDC00));
            at += 2;
        } else {
            characters.push_back(IsHighSurrogate(unit) || IsLowSurrogate(unit) ? replacementCharacter : unit);
        }
    }
    if (bytes.size() % 2 != 0)
        characters.push_back(replacementCharacter);
    return EncodeUtf8(characters);
}

} // namespace vetora::CrossPromotion
