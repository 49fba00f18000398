#include "app/Components.h"

#include "engine/runtime/EngineComponents.h"
#include "ui/components/SmallComponents.h"

namespace vetora {

void RegisterAllComponents(ComponentRegistry& registry) {
    RegisterEngineComponents(registry);
    RegisterPlatformComponents(registry);
    RegisterCoreComponents(registry);
    RegisterSmallScreenComponents(registry);
    RegisterLawnComponents(registry);
    DeclareComponentOrder(registry);
}

} // namespace vetora
