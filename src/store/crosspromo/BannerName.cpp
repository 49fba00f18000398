/*
 * Turns a server picture address into the name and version used for the cache, and checks names
 * before they become part of a path; both functions work on text alone.
 */
#include "store/crosspromo/BannerName.h"

#include "engine/base/Strings.h"

#include <algorithm>

namespace vetora::CrossPromotion {

std::optional<NameAndVersion> NameFromAddress(std::string_view address) {
    const std::string url = ReplaceAll(address, "png", "jpg");
    const std::size_t slash = url.rfind('/');
    const std::size_t question = url.rfind('?');
    if (slash == std::string::npos || question == std::string::npos || question < slash)
        return std::nullopt;
    const std::optional<std::int64_t> version = ParseInt64(std::string_view(url).substr(question + 1));
    if (!version)
        return std::nullopt;
    return NameAndVersion{url.substr(slash + 1, question - slash - 1), *version};
}

bool IsSafeBannerName(std::string_view name) {
    const auto unsafe = [](unsigned char c) { return c < ' ' || c == 0x7F || c == '/' || c == '\\'; };
    return !name.empty() && name != "." && name.find("..") == std::string_view::npos &&
           std::ranges::none_of(name, unsafe);
}

} // namespace vetora::CrossPromotion
