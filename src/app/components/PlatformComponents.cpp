#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "platform/toolkit/ToolkitComponents.h"

namespace vetora {

void RegisterPlatformComponents(ComponentRegistry& registry) {
    RegisterToolkitComponents(registry);
}

} // namespace vetora
