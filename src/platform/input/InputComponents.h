/*
 * Declares the call that enters the input components in a registry.
 */
#pragma once

namespace vetora {

class ComponentRegistry;

void RegisterInputComponents(ComponentRegistry& registry);

} // namespace vetora
