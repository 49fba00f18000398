#include "app/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "store/IngameStore.h"
#include "store/StoreItemPresentationInfos.h"
#include "store/ads/AdManager.h"
#include "store/ads/MediationAdManager.h"
#include "store/ui/IngameStoreButton.h"
#include "store/ui/IngameStoreButtonVariant.h"
#include "store/ui/IngameStoreEntry.h"
#include "store/ui/IngameStoreScrollablePage.h"
#include "store/ui/IngameStoreTab.h"
#include "store/ui/IngameStoreUI.h"
#include "store/ui/SpecialAdvert.h"

namespace vetora {

void RegisterStoreComponents(ComponentRegistry& registry) {
    registry.Add<Store::IngameStore>("IngameStore");
    registry.Add<Store::StoreItemPresentationInfos>("StoreItemPresentationInfos");
    registry.Add<AdManager>("AdManager");
    registry.Add<MediationAdManager>("MediationAdManager");

    using namespace StoreUI;
    registry.Add<IngameStoreUI>("IngameStoreUI");
    registry.AddAction("OnStoreClick", &IngameStoreUI::OnClick);
    registry.AddAction("OnStoreClose", &IngameStoreUI::OnClose);
    registry.AddAction("OnStoreScroll", &IngameStoreUI::OnScroll);
    registry.Add<IngameStoreScrollablePage>("IngameStoreScrollablePage");
    registry.AddAction("OnStoreNextPage", &IngameStoreScrollablePage::OnNextPage);
    registry.AddAction("OnStorePreviousPage", &IngameStoreScrollablePage::OnPreviousPage);
    registry.Add<IngameStoreTab>("IngameStoreTab");
    registry.AddAction("OnStoreTab", &IngameStoreTab::OnClick);
    registry.Add<IngameStoreEntryContainer>("IngameStoreEntryContainer");
    registry.Add<IngameStoreEntry>("IngameStoreEntry");
    registry.AddAction("OnEntry", static_cast<void (IngameStoreEntry::*)()>(&IngameStoreEntry::OnClick));
    registry.Add<IngameStoreButton>("IngameStoreButton");
    registry.AddAction("OnBuy", &IngameStoreButton::OnClick);
    registry.AddAction("OnOffline", &IngameStoreButton::OnClickOffline);
    registry.AddAction("OnTooExpensive", &IngameStoreButton::OnClickTooExpensiv);
    registry.Add<IngameStoreButtonVariant>("IngameStoreButtonVariant");
    registry.Add<SpecialAdvert>("SpecialAdvert");
}

} // namespace vetora
