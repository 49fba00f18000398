#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "store/IngameStore.h"

namespace vetora {

void RegisterStoreComponents(ComponentRegistry& registry) {
    registry.Add<Store::IngameStore>("IngameStore");
}

} // namespace vetora
