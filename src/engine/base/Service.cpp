#include "engine/base/Service.h"

#include "engine/base/ClassName.h"

#include <stdexcept>

namespace vetora {

// Names the type it was given in the exception's message.
void ThrowMissingService(const std::type_info& type) {
    throw std::logic_error("there is no " + ClassName(type));
}

} // namespace vetora
