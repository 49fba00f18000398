/*
 * Declares the function that enters the toolkit's components into a registry.
 */
#pragma once

namespace vetora {

class ComponentRegistry;

void RegisterToolkitComponents(ComponentRegistry& registry);

} // namespace vetora
