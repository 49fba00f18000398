/*
 * Declares the call that enters the UI components into a registry.
 */
#pragma once

namespace vetora {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

} // namespace vetora
