/*
 * Declares the call that adds the physics components to a registry.
 */
#pragma once

namespace vetora {

class ComponentRegistry;

void RegisterPhysicsComponents(ComponentRegistry& registry);

} // namespace vetora
