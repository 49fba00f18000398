/*
 * Declares the single call that adds the animation types to a registry.
 */
#pragma once

namespace vetora {

class ComponentRegistry;

void RegisterAnimationComponents(ComponentRegistry& registry);

} // namespace vetora
