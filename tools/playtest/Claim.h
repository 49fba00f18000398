#pragma once

#include "engine/content/Node.h"

namespace vetora {

/// Throws `std::runtime_error`, saying what is the case instead, unless what the words from `first` on claim holds.
/// `logged` are the run's warnings and errors. See docs/playtest.md.
void RequireClaim(const Node& step, std::size_t first, const std::vector<std::string>& logged);

} // namespace vetora
