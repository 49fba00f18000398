#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "store/IngameStore.h"
#include "store/ads/AdManager.h"
#include "store/ads/MediationAdManager.h"
#include "store/crosspromo/CrossPromo.h"
#include "store/crosspromo/CrossPromoBanner.h"
#include "store/crosspromo/CrossPromoExample.h"
#include "store/crosspromo/CrossPromoHoldButton.h"
#include "store/crosspromo/CrossPromoPopup.h"
#include "store/crosspromo/CrossPromoSingleBanner.h"
#include "store/crosspromo/CrossPromoUI.h"
#include "store/crosspromo/CrossPromoWrapper.h"
#include "store/offers/StoreTimer.h"

namespace vetora {

void RegisterStoreComponents(ComponentRegistry& registry) {
    registry.Add<Store::IngameStore>("IngameStore");
    registry.Add<AdManager>("AdManager");
    registry.Add<MediationAdManager>("MediationAdManager");
    registry.Add<Store::StoreTimer>("StoreTimer");

    using namespace CrossPromotion;
    registry.Add<CrossPromo>("CrossPromo");
    registry.Add<CrossPromoWrapper>("CrossPromoWrapper");
    registry.Add<CrossPromoUI>("CrossPromoUI");
    registry.AddAction("OnButton", &CrossPromoUI::OnButton);
    registry.Add<CrossPromoBanner>("CrossPromoBanner");
    registry.AddAction("OnTapped", &CrossPromoBanner::OnTapped);
    registry.Add<CrossPromoPopup>("CrossPromoPopup");
    registry.AddAction("Close", &CrossPromoPopup::Close);
    registry.Add<CrossPromoHoldButton>("CrossPromoHoldButton");
    registry.Add<CrossPromoSingleBanner>("CrossPromoSingleBanner");
    registry.AddAction("OnClick", &CrossPromoSingleBanner::OnClick);
    registry.Add<CrossPromoExample>("CrossPromoExample");
}

} // namespace vetora
