/*
 * Puts the engine's own components and actions into a registry under the names that content uses.
 * Switch and ProgramActions are added here, and the other modules add theirs through functions of
 * their own.
 */
#include "engine/runtime/EngineComponents.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/particles/ParticleComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/runtime/ProgramActions.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Switch.h"
#include "engine/ui/UiComponents.h"

namespace vetora {

// Call it once for each registry, since adding a name a second time throws `std::logic_error`.
void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<Switch>("Switch");
    registry.AddAction("SetActive", &Switch::SetActive);
    registry.Add<ProgramActions>("ProgramActions");
    registry.AddAction("Quit", &ProgramActions::Quit);
    registry.AddAction("LoadScene", &ProgramActions::LoadScene);
    RegisterAnimationComponents(registry);
    RegisterAudioComponents(registry);
    RegisterParticleComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterRenderComponents(registry);
    RegisterUiComponents(registry);
}

} // namespace vetora
