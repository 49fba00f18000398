#pragma once

#include <string>
#include <string_view>

namespace vetora {

inline constexpr char32_t replacementCharacter = 0xFFFD;

/// Each byte that starts no valid sequence becomes `replacementCharacter`.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

} // namespace vetora
