#include "engine/runtime/EngineComponents.h"

namespace vetora {

void RegisterEngineComponents([[maybe_unused]] ComponentRegistry& registry) {}

} // namespace vetora
