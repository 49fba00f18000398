#include "engine/runtime/EngineComponents.h"

#include "engine/physics/PhysicsComponents.h"

namespace vetora {

void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterPhysicsComponents(registry);
}

} // namespace vetora
