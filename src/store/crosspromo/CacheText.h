#pragma once

#include <string>
#include <string_view>

namespace vetora::CrossPromotion {

/// The cache file is UTF-16, little-endian, with a byte-order mark.
std::string EncodeCacheText(std::string_view utf8);
/// Also reads a file without the mark. A lone surrogate or an odd last byte becomes U+FFFD.
std::string DecodeCacheText(std::string_view bytes);

} // namespace vetora::CrossPromotion
