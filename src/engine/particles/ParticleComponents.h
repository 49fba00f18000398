/*
 * Offers the particle component and its effect assets to a registry.
 */
#pragma once

namespace vetora {

class ComponentRegistry;

void RegisterParticleComponents(ComponentRegistry& registry);

} // namespace vetora
