#pragma once

#include <string>
#include <vector>

namespace vetora {

/// Loads every asset of a registered kind and builds every scene and template, with no hook run.
/// Answers the faults, each once, as "file:line: reason" where a line is known.
std::vector<std::string> CheckAllContent();

} // namespace vetora
