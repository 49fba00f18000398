#include "engine/runtime/EngineComponents.h"

#include "engine/audio/AudioComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

namespace vetora {

void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterAudioComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterRenderComponents(registry);
    RegisterUiComponents(registry);
}

} // namespace vetora
