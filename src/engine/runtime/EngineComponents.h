/*
 * Declares the function that makes the engine's own components known to a registry.
 */
#pragma once

namespace vetora {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

} // namespace vetora
