#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "store/IngameStore.h"
#include "store/ads/AdManager.h"
#include "store/ads/MediationAdManager.h"
#include "store/offers/StoreTimer.h"

namespace vetora {

void RegisterStoreComponents(ComponentRegistry& registry) {
    registry.Add<Store::IngameStore>("IngameStore");
    registry.Add<AdManager>("AdManager");
    registry.Add<MediationAdManager>("MediationAdManager");
    registry.Add<Store::StoreTimer>("StoreTimer");
}

} // namespace vetora
