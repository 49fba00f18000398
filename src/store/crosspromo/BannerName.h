#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vetora::CrossPromotion {

struct NameAndVersion {
    std::string name;
    std::int64_t version = 0;
};

/// From a picture address of the server's list: the text between the last "/" and the last "?", and the number after
/// that "?". Every "png" is read as "jpg" first. None if the address lacks either mark, has them the wrong way round
/// or has no number at its end.
std::optional<NameAndVersion> NameFromAddress(std::string_view address);

/// Whether a name from the server can name a file in the cache folder and nothing else: not empty, no separator, no
/// "." or "..", no control character.
bool IsSafeBannerName(std::string_view name);

} // namespace vetora::CrossPromotion
