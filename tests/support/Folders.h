#pragma once

#include <string>

namespace vetora {

/// The checkout that the tests were built from.
std::string ProjectFolder();

} // namespace vetora
