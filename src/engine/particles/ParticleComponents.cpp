/*
 * Enters the `Particles` component, under that name, and the `ParticleEffect` assets it plays into
 * a registry.
 */
#include "engine/particles/ParticleComponents.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/particles/Particles.h"
#include "engine/scene/ComponentRegistry.h"

namespace vetora {

void RegisterParticleComponents(ComponentRegistry& registry) {
    registry.Add<Particles>("Particles");
    registry.AddAssetKind<ParticleEffect>();
}

} // namespace vetora
