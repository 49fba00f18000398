/*
 * Demangles a type's name for messages and strips two namespace prefixes wherever they occur, also
 * inside template arguments.
 */
#include "engine/base/ClassName.h"

#include "engine/base/Strings.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vetora {

std::string ClassName(const std::type_info& type) {
    // The demangler allocates with malloc, so free must release its result; null means it failed.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return ReplaceAll(ReplaceAll(name ? name.get() : type.name(), "vetora::", ""), "(anonymous namespace)::", "");
}

} // namespace vetora
