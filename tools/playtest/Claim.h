#pragma once

#include "engine/content/Node.h"

namespace vetora {

/// Throws `std::runtime_error`, saying what is the case instead, unless what the words from `first` on claim holds.
/// `logged` are the run's warnings and errors; `dataFolder` holds what the device keeps, such as the notifications
/// it is to show. See docs/playtest.md.
void RequireClaim(const Node& step, std::size_t first, const std::vector<std::string>& logged,
                  const std::string& dataFolder);

/// Whether the claim from `first` on can be judged after the game has quit.
bool HoldsWithoutGame(const Node& step, std::size_t first);

} // namespace vetora
