#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"

namespace vetora {

void RegisterCoreComponents([[maybe_unused]] ComponentRegistry& registry) {}

} // namespace vetora
