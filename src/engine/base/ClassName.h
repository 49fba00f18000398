#pragma once

#include <string>
#include <typeinfo>

namespace vetora {

/// The class's name as its source spells it, without namespaces; for messages.
std::string ClassName(const std::type_info& type);

} // namespace vetora
