/*
 * Adds the store, the advertising, the cross promotion and the studio that goes with the store.
 * The types come from several namespaces, which the function opens one after the other or spells
 * out. The strings never contain a namespace, so content sees a single list. Action names with
 * "Store" in them keep the store's pages and tabs apart from the general widgets.
 */
#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "store/IngameStore.h"
#include "store/StoreItemPresentationInfos.h"
#include "store/StoreStudio.h"
#include "store/ads/AdManager.h"
#include "store/ads/DailyVideoTimer.h"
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
#include "store/studio/StoreStudioObject.h"
#include "store/studio/StoreStudioSet.h"
#include "store/studio/StoreStudioTemplate.h"
#include "store/ui/IngameStoreAnimalCertificate.h"
#include "store/ui/IngameStoreButton.h"
#include "store/ui/IngameStoreButtonVariant.h"
#include "store/ui/IngameStoreDailyVideoEntry.h"
#include "store/ui/IngameStoreEntry.h"
#include "store/ui/IngameStoreScrollablePage.h"
#include "store/ui/IngameStoreTab.h"
#include "store/ui/IngameStoreUI.h"
#include "store/ui/SpecialAdvert.h"

namespace vetora {

void RegisterStoreComponents(ComponentRegistry& registry) {
    // The namespace Store is not opened anywhere in this function, so its types carry the prefix,
    // here and at the end.
    registry.Add<Store::IngameStore>("IngameStore");
    registry.Add<Store::StoreItemPresentationInfos>("StoreItemPresentationInfos");
    registry.Add<AdManager>("AdManager");
    registry.Add<MediationAdManager>("MediationAdManager");
    registry.Add<Store::StoreTimer>("StoreTimer");

    using namespace CrossPromotion;
    // The directive above lets the cross promotion types go without a prefix. It holds to the end
    // of the function and not just for this group, so the later types are looked up in
    // CrossPromotion too.
    registry.Add<CrossPromo>("CrossPromo");
    registry.Add<CrossPromoWrapper>("CrossPromoWrapper");
    registry.Add<CrossPromoUI>("CrossPromoUI");
    // UIGroup has an "OnButton" as well; the member pointer ties this one to CrossPromoUI.
    registry.AddAction("OnButton", &CrossPromoUI::OnButton);
    registry.Add<CrossPromoBanner>("CrossPromoBanner");
    registry.AddAction("OnTapped", &CrossPromoBanner::OnTapped);
    registry.Add<CrossPromoPopup>("CrossPromoPopup");
    registry.AddAction("Close", &CrossPromoPopup::Close);
    registry.Add<CrossPromoHoldButton>("CrossPromoHoldButton");
    registry.Add<CrossPromoSingleBanner>("CrossPromoSingleBanner");
    registry.AddAction("OnClick", &CrossPromoSingleBanner::OnClick);
    registry.Add<CrossPromoExample>("CrossPromoExample");

    using namespace StoreUI;
    // From here StoreUI is open besides CrossPromotion. A name that both of them declared would be
    // ambiguous below and would need its prefix.
    registry.Add<IngameStoreUI>("IngameStoreUI");
    registry.AddAction("OnStoreClick", &IngameStoreUI::OnClick);
    registry.AddAction("OnStoreClose", &IngameStoreUI::OnClose);
    registry.AddAction("OnStoreScroll", &IngameStoreUI::OnScroll);
    registry.Add<IngameStoreScrollablePage>("IngameStoreScrollablePage");
    // The method has the same name as that of the general ScrollablePage, but the string differs:
    // "OnStoreNextPage" comes here, "OnNextPage" goes there.
    registry.AddAction("OnStoreNextPage", &IngameStoreScrollablePage::OnNextPage);
    registry.AddAction("OnStorePreviousPage", &IngameStoreScrollablePage::OnPreviousPage);
    registry.Add<IngameStoreTab>("IngameStoreTab");
    registry.AddAction("OnStoreTab", &IngameStoreTab::OnClick);
    registry.Add<IngameStoreEntryContainer>("IngameStoreEntryContainer");
    registry.Add<IngameStoreEntry>("IngameStoreEntry");
    // The cast picks the OnClick that takes no arguments. An overloaded name alone does not settle
    // which method is meant, so AddAction could not deduce its type from it.
    registry.AddAction("OnEntry", static_cast<void (IngameStoreEntry::*)()>(&IngameStoreEntry::OnClick));
    registry.Add<IngameStoreButton>("IngameStoreButton");
    // Three actions lead to the same button class, one for each way a press can go: buying, being
    // offline and lacking the money. The string in content decides which method is called.
    registry.AddAction("OnBuy", &IngameStoreButton::OnClick);
    registry.AddAction("OnOffline", &IngameStoreButton::OnClickOffline);
    registry.AddAction("OnTooExpensive", &IngameStoreButton::OnClickTooExpensiv);
    registry.Add<IngameStoreButtonVariant>("IngameStoreButtonVariant");
    registry.Add<SpecialAdvert>("SpecialAdvert");
    registry.Add<IngameStoreAnimalCertificate>("IngameStoreAnimalCertificate");
    registry.Add<IngameStoreDailyVideoEntry>("IngameStoreDailyVideoEntry");
    registry.Add<DailyVideoTimer>("DailyVideoTimer");

    // Both directives still hold here, but neither opens Store, so the prefix is needed again.
    registry.Add<Store::StoreStudio>("StoreStudio");
    registry.Add<Store::StoreStudioSet>("StoreStudioSet");
    registry.Add<Store::StoreStudioObject>("StoreStudioObject");
    registry.Add<Store::StoreStudioTemplate>("StoreStudioTemplate");
}

} // namespace vetora
