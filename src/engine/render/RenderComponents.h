/*
 * Declares the function that enters the render components into a registry.
 */
#pragma once

namespace vetora {

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);

} // namespace vetora
