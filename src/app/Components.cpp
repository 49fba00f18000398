/*
 * Collects what the engine and the game's folders register, then declares the order, by which time
 * names it lists, such as "Game" and "Diseases", have been added.
 */
#include "app/Components.h"

#include "engine/runtime/EngineComponents.h"

namespace vetora {

void RegisterAllComponents(ComponentRegistry& registry) {
    RegisterEngineComponents(registry);
    RegisterPlatformComponents(registry);
    RegisterCoreComponents(registry);
    RegisterScreenComponents(registry);
    RegisterProgressionComponents(registry);
    RegisterStoreComponents(registry);
    RegisterInterfaceComponents(registry);
    RegisterLawnComponents(registry);
    RegisterWorldComponents(registry);
    RegisterMinigameComponents(registry);
    DeclareComponentOrder(registry);
}

} // namespace vetora
