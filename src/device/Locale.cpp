/*
 * Cuts "de_DE.UTF-8@euro" down to "de_DE", then splits at the first "_" or "-"; without one, the
 * country stays empty.
 */
#include "device/Locale.h"

namespace vetora::device {

Locale::Locale(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t separator = name.find_first_of("_-");
    language = name.substr(0, separator);
    if (separator != std::string_view::npos)
        country = name.substr(separator + 1);
}

} // namespace vetora::device
