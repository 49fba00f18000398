#pragma once

namespace vetora {

class ComponentRegistry;

/// Everything that content may name, with its order.
void RegisterAllComponents(ComponentRegistry& registry);

// The pieces of the above: one for each folder of the game, so that a change recompiles only its own.
void RegisterPlatformComponents(ComponentRegistry& registry);
void RegisterCoreComponents(ComponentRegistry& registry);
void RegisterScreenComponents(ComponentRegistry& registry);
void RegisterProgressionComponents(ComponentRegistry& registry);
void RegisterStoreComponents(ComponentRegistry& registry);
void RegisterInterfaceComponents(ComponentRegistry& registry);
void RegisterLawnComponents(ComponentRegistry& registry);
void RegisterWorldComponents(ComponentRegistry& registry);
void RegisterMinigameComponents(ComponentRegistry& registry);
void DeclareComponentOrder(ComponentRegistry& registry);

} // namespace vetora
