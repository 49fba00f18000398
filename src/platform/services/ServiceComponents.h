/*
 * Declares the function that enters the service components into a registry.
 */
#pragma once

namespace vetora {

class ComponentRegistry;

void RegisterServiceComponents(ComponentRegistry& registry);

} // namespace vetora
