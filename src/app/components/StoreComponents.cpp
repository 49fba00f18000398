#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "store/IngameStore.h"
#include "store/StoreItemPresentationInfos.h"
#include "store/StoreStudio.h"
#include "store/ads/AdManager.h"
#include "store/ads/DailyVideoTimer.h"
#include "store/ads/MediationAdManager.h"
#include "store/studio/StoreStudioObject.h"
#include "store/studio/StoreStudioSet.h"
#include "store/studio/StoreStudioTemplate.h"
#include "store/ui/IngameStoreAnimalCertificate.h"
#include "store/ui/IngameStoreButton.h"
#include "store/ui/IngameStoreButtonVariant.h"
#include "store/ui/IngameStoreDailyVideoEntry.h"

namespace vetora {

void RegisterStoreComponents(ComponentRegistry& registry) {
    registry.Add<Store::IngameStore>("IngameStore");
    registry.Add<AdManager>("AdManager");
    registry.Add<MediationAdManager>("MediationAdManager");
    registry.Add<DailyVideoTimer>("DailyVideoTimer");
    registry.Add<Store::StoreItemPresentationInfos>("StoreItemPresentationInfos");

    registry.Add<Store::StoreStudio>("StoreStudio");
    registry.Add<Store::StoreStudioSet>("StoreStudioSet");
    registry.Add<Store::StoreStudioObject>("StoreStudioObject");
    registry.Add<Store::StoreStudioTemplate>("StoreStudioTemplate");

    registry.Add<StoreUI::IngameStoreButton>("IngameStoreButton");
    registry.AddAction("OnStoreButton", &StoreUI::IngameStoreButton::OnClick);
    registry.AddAction("OnStoreButtonTooExpensive", &StoreUI::IngameStoreButton::OnClickTooExpensiv);
    registry.Add<StoreUI::IngameStoreButtonVariant>("IngameStoreButtonVariant");
    registry.Add<StoreUI::IngameStoreAnimalCertificate>("IngameStoreAnimalCertificate");
    registry.Add<StoreUI::IngameStoreDailyVideoEntry>("IngameStoreDailyVideoEntry");
}

} // namespace vetora
