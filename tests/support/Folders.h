#pragma once

#include <string>

namespace vetora {

/// The checkout that the tests were built from.
std::string ProjectFolder();
/// Where the build baked the project's content.
std::string BakedFolder();

} // namespace vetora
