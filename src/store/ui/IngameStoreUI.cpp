/*
 * Builds the store's row from the configured views and tracks which new entries the player has
 * looked at. ShowView filters each category by what is on offer, copies entry and container
 * templates, registers the containers with the scrolling page and sets up the tabs; the page then
 * reports which category to highlight. The containers are kept in row order, and the last one is
 * where Place first tries to put an entry. Hiding the screen only raises a flag: OnFrame removes
 * the containers later, and while the screen is up it marks entries as seen.
 */
#include "store/ui/IngameStoreUI.h"

#include "core/audio/SoundPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "platform/loca/LocaManager.h"
#include "platform/services/DeepLinkChecker.h"
#include "platform/toolkit/Helper.h"
#include "platform/toolkit/Instantiater.h"
#include "progression/seasons/TimedIds.h"
#include "store/IngameStore.h"
#include "store/StoreItemPresentationInfos.h"
#include "store/ads/AdManager.h"
#include "store/ads/DailyVideoTimer.h"
#include "store/ui/IngameStoreEntry.h"
#include "ui/screens/UIManager.h"

#include <algorithm>

namespace vetora::StoreUI {
namespace {

using Store::Availability;
using Store::IngameStore;

const Store::ItemPresentationInfo* Presentation(const std::string& id) {
    const Store::StoreItemPresentationInfos* infos = Store::StoreItemPresentationInfos::instance.Get();
    return infos != nullptr ? infos->FindByID(id) : nullptr;
}

bool NewVideoPeriod() {
    const DailyVideoTimer* timer = DailyVideoTimer::instance.Get();
    return timer != nullptr && timer->newPeriod();
}

} // namespace

void IngameStoreUI::OnCreated() {
    UIGroup::OnCreated();
    instance = this;
    IngameStore::OnBundlePurchase.Join(this, &IngameStoreUI::OnBundlePurchased);
    IngameStore::OnBusyStateChange.Join(this, &IngameStoreUI::OnBusy);
    entryTemplates.clear();
    if (entryTemplatesParent) {
        for (IngameStoreBaseEntry* entry : entryTemplatesParent->GetAllBelow<IngameStoreBaseEntry>(Search::all))
            entryTemplates.emplace_back(entry);
        entryTemplatesParent->SetActive(false);
    }
    for (const Ref<IngameStoreEntryContainer>& original :
         {containerTemplate, containerTemplateVideo, containerTemplateOffer, containerTemplateCurrency})
        if (original)
            original->Init(false);
}

void IngameStoreUI::OnStarted() {
    Tools::Helper::TrySetActive(btnRestore, false);
}

void IngameStoreUI::OnDestroyed() {
    // A newer screen may already have taken the static reference, so this one clears it only if it
    // still points here.
    if (instance.Get() == this)
        instance = nullptr;
}

const IngameStoreUI::View* IngameStoreUI::GetView(const std::string& id) const {
    // The result points into views and curView holds on to it, so views must not be resized while
    // a view is in use.
    const auto found = std::ranges::find(views, id, &View::id);
    return found != views.end() ? &*found : nullptr;
}

bool IngameStoreUI::IsOffered(const std::string& id, bool logUnknown) {
    const Store::ItemPresentationInfo* info = Presentation(id);
    if (info == nullptr) {
        if (logUnknown)
            Log::Error("IngameStoreUI: item {} unknown!", id);
        return false;
    }
    // A time left of exactly 0 ends the offer; with no timer id or no TimedIds, time does not
    // limit it here.
    if (!info->timerId.empty() && TimedIds::instance && TimedIds::instance->GetTimeLeft(info->timerId) == 0)
        return false;
    const Availability availability = IngameStore::GetItemAvailability(info->GetStoreId());
    // An item at its purchase limit stays in the row unless it asks to be hidden; undef hides it
    // in any case.
    return availability != Availability::undef &&
           !(availability == Availability::maxPurchased && info->hideIfPurchased);
}

bool IngameStoreUI::VideoOffered(const View& view) {
    // The instance check here is what lets ShowView dereference the timer without another test.
    return view.showDailyVideo && AdManager::IsRewardedVideoAdAvailable() && DailyVideoTimer::instance &&
           DailyVideoTimer::instance->dailyVideoActive;
}

IngameStoreEntryContainer* IngameStoreUI::GetContainer(StoreEntryStyle style) const {
    switch (style) {
    case StoreEntryStyle::largeOffer: return containerTemplateOffer.Get();
    case StoreEntryStyle::largeCurrency: return containerTemplateCurrency.Get();
    case StoreEntryStyle::dailyVideo: return containerTemplateVideo.Get();
    default: return containerTemplate.Get();
    }
}

IngameStoreBaseEntry* IngameStoreUI::GetTemplate(StoreEntryStyle style, const std::string& name) const {
    // The answer is null when no template has the style, and Place copes with that.
    for (const Ref<IngameStoreBaseEntry>& original : entryTemplates)
        if (original && original->style == style)
            return Instantiater::Instantiate<IngameStoreBaseEntry>(original->GetObject(),
                                                                   original->GetObject().Parent(), true, name);
    return nullptr;
}

IngameStoreEntryContainer& IngameStoreUI::MakeContainer(const IngameStoreEntryContainer& original) {
    auto* made =
        Instantiater::Instantiate<IngameStoreEntryContainer>(original.GetObject(), original.GetObject().Parent(), true);
    made->Init(true);
    currentContainers.emplace_back(made);
    return *made;
}

IngameStoreBaseEntry* IngameStoreUI::Place(IngameStoreBaseEntry* made, StoreEntryStyle style) {
    // An entry goes into the newest container if that one accepts it, which keeps the row in the
    // configured order. When no entry was made, a new container is still tried, as it may bring
    // its own.
    if (made != nullptr && !currentContainers.empty() && currentContainers.back() &&
        currentContainers.back()->AddItem(*made))
        return made;
    const IngameStoreEntryContainer* original = GetContainer(style);
    if (original == nullptr) {
        // The copy exists already, so it is destroyed here rather than left behind without a
        // container.
        if (made != nullptr)
            made->GetObject().Destroy();
        return nullptr;
    }
    IngameStoreEntryContainer& container = MakeContainer(*original);
    // A container that brings its own entry uses that one; the one made from the template is not needed.
    for (const Ref<IngameStoreBaseEntry>& own : container.entries())
        if (own && dynamic_cast<IngameStoreEntry*>(own.Get()) != nullptr) {
            if (made != nullptr)
                made->GetObject().Destroy();
            return own.Get();
        }
    if (made != nullptr)
        container.AddItem(*made);
    return made;
}

void IngameStoreUI::ShowView(const std::string& id, const std::string& item, const std::string& category) {
    curView = GetView(id);
    if (curView == nullptr) {
        Log::Error("IngameStoreUI: view {} not found!", id);
        return;
    }
    // A view can be built while the clean-up after a hide is still pending; without this, OnFrame
    // could go on removing containers, now the new ones.
    cleanUp = false;
    Tools::Helper::TrySetActive(btnRestore, false);
    if (scrollablePage)
        scrollablePage->GetObject().SetActive(false);
    // Old containers and their registrations go together, so that no id leads to the rectangle of
    // a destroyed container.
    Reset();

    for (std::size_t i = 0; i < curView->categories.size(); ++i) {
        const Category& cat = curView->categories[i];
        int placed = 0;
        int countNew = 0;
        // The video's container is made before the first category's items, so it leads the row and
        // keeps that tab enabled even if no item follows.
        if (i == 0 && VideoOffered(*curView) && containerTemplateVideo) {
            IngameStoreEntryContainer& container = MakeContainer(*containerTemplateVideo);
            if (scrollablePage)
                scrollablePage->AddVideoEntry(cat.id, container.GetObject().Require<Rect>());
            placed = 1;
            const auto video = std::ranges::find_if(container.entries(), [](const Ref<IngameStoreBaseEntry>& entry) {
                return entry && entry->style == StoreEntryStyle::dailyVideo;
            });
            if (video != container.entries().end()) {
                const DailyVideoTimer& timer = *DailyVideoTimer::instance;
                (*video)->Init(timer.currentID(), timer.newPeriod());
                if ((*video)->isNew) {
                    newEntries.push_back(*video);
                    countNew = 1;
                }
            }
        }
        for (const StoreItem& storeItem : cat.items) {
            if (!IsOffered(storeItem.id, true))
                continue;
            IngameStoreBaseEntry* entry = Place(GetTemplate(storeItem.style, storeItem.id), storeItem.style);
            if (currentContainers.empty() || !currentContainers.back())
                continue;
            if (scrollablePage)
                scrollablePage->AddEntry(storeItem.id, cat.id, currentContainers.back()->GetObject().Require<Rect>());
            ++placed;
            // Place may answer the container's own entry instead of the copy, so the item is set
            // on what it returned.
            if (auto* shown = dynamic_cast<IngameStoreEntry*>(entry)) {
                shown->SetItem(Presentation(storeItem.id));
                if (shown->isNew) {
                    newEntries.emplace_back(shown);
                    ++countNew;
                }
            }
        }
        // A category in which nothing was placed gets a disabled tab. The tabs set up here start
        // unselected, and the scroll request below decides which one to highlight; that compares
        // ids, which Init must have stored first.
        if (i < tabs.size() && tabs[i])
            tabs[i]->Init(LocaManager::GetString(cat.locaId), cat.id, countNew, false, placed == 0);
    }
    if (scrollablePage) {
        // An item that is not in the row leads to the first container.
        if (category.empty())
            scrollablePage->ShowItem(item);
        else
            scrollablePage->ShowCategory(category);
        scrollablePage->GetObject().SetActive(true);
    }
    // Gives the player a second with the screen up before entries can count as seen.
    markAsKnownTimer = 1;
}

void IngameStoreUI::ShowCurrency(Store::CurrencyType currency) {
    if (currency == Store::CurrencyType::diamonds)
        ShowView(viewCurrencyLow, {}, "currencies");
    else if (currency == Store::CurrencyType::coins)
        ShowView(viewCurrencyLow, itemIdLowCoins, {});
}

void IngameStoreUI::ShowItem(const std::string& id) {
    if (scrollablePage)
        scrollablePage->ShowItem(id);
}

void IngameStoreUI::Reset() {
    for (const Ref<IngameStoreEntryContainer>& container : currentContainers)
        if (container)
            container->GetObject().Destroy();
    if (scrollablePage)
        scrollablePage->Clear();
    currentContainers.clear();
    newEntries.clear();
}

void IngameStoreUI::Show(bool show, UIStateID newState, UIStateID lastState, bool instant) {
    if (show) {
        // Decides where Close leads: a player from the room returns there, one from a minigame
        // also lands in the room, and one from the store or quests gets undef, which Close turns
        // into the current game state.
        if (lastState == UIStateID::store || lastState == UIStateID::quests)
            leaveToState = UIStateID::undef;
        else if (lastState == UIStateID::minigame)
            leaveToState = UIStateID::room;
        else
            leaveToState = lastState;
        // Leaving first keeps a second Show(true) from joining the same handlers twice.
        IngameStore::OnNewItemsChanged.LeaveAll(this);
        DailyVideoTimer::OnDailyVideoAvailibilityChanged.LeaveAll(this);
        IngameStore::OnNewItemsChanged.Join(this, &IngameStoreUI::OnNewItemsChanged);
        DailyVideoTimer::OnDailyVideoAvailibilityChanged.Join(this, &IngameStoreUI::OnDailyVideoAvailibilityChanged);
    } else {
        cleanUp = true;
        IngameStore::OnNewItemsChanged.LeaveAll(this);
        DailyVideoTimer::OnDailyVideoAvailibilityChanged.LeaveAll(this);
        if (DeepLinkChecker::instance)
            DeepLinkChecker::instance->Reset();
    }
    UIGroup::Show(show, newState, lastState, instant);
}

void IngameStoreUI::OnFrame() {
    Poll();
    // One container goes per frame, last first, and only once the screen is neither shown nor
    // active: twelve containers take twelve frames.
    if (cleanUp && !uiShow() && !uiActive() && !currentContainers.empty()) {
        if (currentContainers.back())
            currentContainers.back()->GetObject().Destroy();
        currentContainers.pop_back();
    }
    if (uiShow() && uiActive() && !newEntries.empty())
        MarkSeenEntries();
}

void IngameStoreUI::MarkSeenEntries() {
    // The delay runs down only while the screen is up and new entries remain; after that, every
    // such frame tests them again.
    if (markAsKnownTimer > 0) {
        markAsKnownTimer -= Time::Delta();
        return;
    }
    for (auto entry = newEntries.rbegin(); entry != newEntries.rend();) {
        // An empty reference is dropped without being marked.
        if (!*entry || IsSeen(**entry)) {
            if (*entry)
                (*entry)->MarkSeen();
            // Erases during a backward walk: when B is removed from A, B, C, erase returns the
            // place of C, and the reverse iterator made from it reads A next.
            entry = std::make_reverse_iterator(newEntries.erase(std::next(entry).base()));
        } else {
            ++entry;
        }
    }
}

// Seen once nine tenths of the container on each side of its pivot lie inside the visible area.
bool IngameStoreUI::IsSeen(const IngameStoreBaseEntry& entry) const {
    const IngameStoreEntryContainer* holder = entry.container();
    const Rect* rect = holder != nullptr ? holder->GetObject().Get<Rect>() : nullptr;
    const Rect* area = scrollRect ? scrollRect->GetObject().Get<Rect>() : nullptr;
    // An entry that cannot be measured stays new.
    if (rect == nullptr || area == nullptr)
        return false;
    const Box2 box = rect->ScreenBounds();
    const Box2 view = area->ScreenBounds();
    const float width = box.max.x - box.min.x;
    const float pivot = box.min.x + rect->Pivot().x * width;
    // LayOut puts the pivot at the left edge. A container 300 wide at 100 then needs a view that
    // starts at 100 or before and reaches at least 370, so its last 30 may be cut off.
    return pivot - rect->Pivot().x * width * 0.9F >= view.min.x &&
           pivot + (1 - rect->Pivot().x) * width * 0.9F <= view.max.x;
}

bool IngameStoreUI::Close() {
    if (!instance)
        return false;
    if (IngameStore::instance)
        IngameStore::instance->Save();
    if (UIManager::instance)
        UIManager::instance->SetState(leaveToState == UIStateID::undef ? UIManager::currentGamestate : leaveToState,
                                      UIStateStyle::standard);
    return false;
}

bool IngameStoreUI::OnBack() {
    if (!instance || !instance->uiActive())
        return false;
    // Close returns false in every case, so its result is ignored; true here means that the screen
    // was active.
    instance->Close();
    return true;
}

void IngameStoreUI::OnClick(const std::string& id) {
    if (id == "close") {
        Close();
    } else if (id == "restore") {
        SoundPlayer::Click();
        IngameStore::Restore();
    }
}

void IngameStoreUI::OnClose() {
    SoundPlayer::Click();
    Close();
}

void IngameStoreUI::OnScroll(bool /*left*/) {
    SoundPlayer::Click();
}

void IngameStoreUI::OnTab(const std::string& id) {
    SoundPlayer::Click();
    // The highlight is not set here; ScrollTo chooses it from what the target page shows.
    if (scrollablePage)
        scrollablePage->ShowCategory(id);
}

void IngameStoreUI::OnCategoryChanged(const std::string& id) {
    for (const Ref<IngameStoreTab>& tab : tabs)
        if (tab)
            tab->SetSelected(id);
}

void IngameStoreUI::OnEntry(const std::string& id, StoreEntryStyle style, bool /*playSound*/,
                            OnPopupButtonDelegate callback) {
    // The callback goes to the popup for this style; for other styles it is not called, and the
    // tap only makes its sound.
    if (style == StoreEntryStyle::smallAnimal && UIManager::instance)
        UIManager::instance->ShowPopup(PopupType::certificateInfo, id, std::move(callback));
    SoundPlayer::Click();
}

int IngameStoreUI::GetNewItemCount(const std::string& view, const std::string& category) {
    // Counts from the configured views, not from the built entries, so it works while the row is
    // empty but needs an existing screen.
    const View* shown = instance ? instance->GetView(view) : nullptr;
    if (shown == nullptr)
        return 0;
    int count = 0;
    for (std::size_t i = 0; i < shown->categories.size(); ++i) {
        const Category& cat = shown->categories[i];
        if (!category.empty() && cat.id != category)
            continue;
        if (i == 0 && VideoOffered(*shown) && NewVideoPeriod())
            ++count;
        for (const StoreItem& item : cat.items) {
            const Store::ItemPresentationInfo* info = Presentation(item.id);
            if (info != nullptr && !info->alwaysKnown && IsOffered(item.id, false) && !IngameStore::IsKnownID(item.id))
                ++count;
        }
    }
    return count;
}

void IngameStoreUI::RefreshTabMarks() {
    for (const Ref<IngameStoreTab>& tab : tabs)
        if (tab && tab->markedAsNew())
            tab->SetNewItemsCount(GetNewItemCount("main", tab->id) + (NewVideoPeriod() ? 1 : 0));
}

void IngameStoreUI::OnNewItemsChanged(int /*count*/) {
    RefreshTabMarks();
}

void IngameStoreUI::OnDailyVideoAvailibilityChanged(bool /*active*/, bool /*isNew*/) {
    RefreshTabMarks();
}

void IngameStoreUI::OnBusy(bool busy) {
    if (btnRestore)
        if (auto* button = btnRestore->Get<Button>())
            button->SetInteractable(!busy);
}

void IngameStoreUI::OnBundlePurchased(bool /*success*/) {
    Close();
}

} // namespace vetora::StoreUI
