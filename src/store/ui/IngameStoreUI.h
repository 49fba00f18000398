#pragma once

#include "engine/base/Fields.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "store/catalogue/CurrencyType.h"
#include "store/ui/IngameStoreBaseEntry.h"
#include "store/ui/IngameStoreScrollablePage.h"
#include "store/ui/IngameStoreTab.h"
#include "store/ui/StoreEntryStyle.h"
#include "ui/popups/OnPopupButtonDelegate.h"
#include "ui/screens/UIGroup.h"

#include <string>
#include <vector>

namespace vetora::StoreUI {

class IngameStoreEntry;

/// The store screen: one view at a time, a row of categories with a tab each, whose entries slide by page or swipe.
/// It shows only what is presented, on offer now and not hidden by being owned, and makes what the player has looked
/// at known.
class IngameStoreUI final : public UIGroup {
public:
    struct StoreItem {
        /// A presentation id.
        std::string id;
        StoreEntryStyle style = StoreEntryStyle::undef;
        VETORA_RECORD(StoreItem, id, style)
    };
    struct Category {
        std::string id;
        /// The tab's label.
        std::string locaId;
        std::vector<StoreItem> items;
        VETORA_RECORD(Category, id, locaId, items)
    };
    struct View {
        std::string id;
        bool showRestoreButton = false;
        /// The day's free video leads the first category while there is one.
        bool showDailyVideo = false;
        std::vector<Category> categories;
        VETORA_RECORD(View, id, showRestoreButton, showDailyVideo, categories)
    };

    static inline Ref<IngameStoreUI> instance;

    std::vector<View> views;
    Ref<IngameStoreEntryContainer> containerTemplate;
    Ref<IngameStoreEntryContainer> containerTemplateVideo;
    Ref<IngameStoreEntryContainer> containerTemplateOffer;
    Ref<IngameStoreEntryContainer> containerTemplateCurrency;
    /// Holds one entry template per style.
    Ref<Object> entryTemplatesParent;
    Ref<ScrollView> scrollRect;
    Ref<Rect> content;
    /// One per category of the largest view.
    std::vector<Ref<IngameStoreTab>> tabs;
    Ref<Object> btnRestore;
    Ref<IngameStoreScrollablePage> scrollablePage;
    /// The view that a lack of coins or diamonds opens, and the coin pack that it then shows.
    std::string viewCurrencyLow;
    std::string itemIdLowCoins;

    VETORA_FIELDS(UIGroup, views, containerTemplate, containerTemplateVideo, containerTemplateOffer,
                  containerTemplateCurrency, entryTemplatesParent, scrollRect, content, tabs, btnRestore,
                  scrollablePage, viewCurrencyLow, itemIdLowCoins)

public:
    /// Builds the view, and shows the category if one is given, else the item.
    void ShowView(const std::string& id, const std::string& item, const std::string& category);
    /// The currency page: the packs of diamonds, or the coin pack.
    void ShowCurrency(Store::CurrencyType currency);
    void ShowItem(const std::string& id);

    void Show(bool show, UIStateID newState, UIStateID lastState, bool instant) override;
    bool Close();
    static bool OnBack();
    /// "close" and "restore".
    void OnClick(const std::string& id);
    void OnClose();
    void OnScroll(bool left);
    void OnTab(const std::string& id);
    void OnCategoryChanged(const std::string& id);
    /// What tapping an entry opens: an animal's certificate.
    static void OnEntry(const std::string& id, StoreEntryStyle style, bool playSound, OnPopupButtonDelegate callback);
    /// Entries offered and not yet seen, of one category or of all when it is empty.
    static int GetNewItemCount(const std::string& view, const std::string& category);
    void OnNewItemsChanged(int count);
    void OnDailyVideoAvailibilityChanged(bool active, bool isNew);
    void OnBusy(bool busy);
    void OnBundlePurchased(bool success);
    const View* GetView(const std::string& id) const;
    IngameStoreBaseEntry* GetTemplate(StoreEntryStyle style, const std::string& name) const;
    IngameStoreEntryContainer* GetContainer(StoreEntryStyle style) const;
    void Reset() override;

    std::string currentView() const { return curView ? curView->id : std::string(); }
    const std::vector<Ref<IngameStoreEntryContainer>>& containers() const { return currentContainers; }
    const std::vector<Ref<IngameStoreBaseEntry>>& unseenEntries() const { return newEntries; }
    UIStateID returnState() const { return leaveToState; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnFrame() override;

    /// Whether the store shows a presented item now; logs an unknown one.
    static bool IsOffered(const std::string& id, bool logUnknown);
    static bool VideoOffered(const View& view);
    IngameStoreEntryContainer& MakeContainer(const IngameStoreEntryContainer& original);
    /// Puts the entry into the last container if it takes it, else into a new one; answers the entry it holds.
    IngameStoreBaseEntry* Place(IngameStoreBaseEntry* made, StoreEntryStyle style);
    void MarkSeenEntries();
    bool IsSeen(const IngameStoreBaseEntry& entry) const;
    void RefreshTabMarks();

    std::vector<Ref<IngameStoreBaseEntry>> entryTemplates;
    std::vector<Ref<IngameStoreEntryContainer>> currentContainers;
    const View* curView = nullptr;
    std::vector<Ref<IngameStoreBaseEntry>> newEntries;
    float markAsKnownTimer = 0;
    UIStateID leaveToState = UIStateID::undef;
    bool cleanUp = false;
};

} // namespace vetora::StoreUI

namespace vetora {
using StoreUI::IngameStoreUI;
} // namespace vetora
