#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vetora {

/// Gives the text of a constant or parameter, or throws.
using NameLookup = std::function<const std::string&(std::string_view name)>;

/// Replaces every `$name` and `${expression}` in `text`. Throws `std::runtime_error` for a faulty expression.
std::string Substitute(std::string_view text, const NameLookup& lookUp);

} // namespace vetora
