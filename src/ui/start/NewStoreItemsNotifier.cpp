/*
 * Switches a badge by asking the store for new items and the daily video timer for an offer.
 * Nothing is looked up until the first game has loaded; from then on, store changes, video changes
 * and the return from a pause each set the badge afresh.
 */
#include "ui/start/NewStoreItemsNotifier.h"

#include "engine/scene/Object.h"
#include "store/IngameStore.h"
#include "store/ads/DailyVideoTimer.h"
#include "store/ui/IngameStoreUI.h"

namespace vetora {
namespace {

int NewItems() {
    return IngameStoreUI::GetNewItemCount("main", std::string());
}

} // namespace

void NewStoreItemsNotifier::OnStarted() {
    Game::OnGameEvent.JoinOnce(this, &NewStoreItemsNotifier::OnGameEvents);
}

void NewStoreItemsNotifier::OnGameEvents(Game::Event event) {
    if (event != Game::Event::gamestartPostLoad)
        return;
    UpdateStatus(0);
    // Every game start comes here; the badge must hear each change only once.
    Store::IngameStore::OnNewItemsChanged.JoinOnce(this, &NewStoreItemsNotifier::UpdateStatus);
    DailyVideoTimer::OnDailyVideoAvailibilityChanged.JoinOnce(this, &NewStoreItemsNotifier::UpdateVideoStatus);
    initialized = true;
}

void NewStoreItemsNotifier::UpdateStatus(int /*count*/) {
    // New items settle it; the timer is asked only when there are none.
    if (NewItems() > 0) {
        SetBadge(true);
        return;
    }
    const DailyVideoTimer* timer = DailyVideoTimer::instance.Get();
    SetBadge(!ignoreDailyVideo && timer && timer->dailyVideoActive && timer->newPeriod());
}

void NewStoreItemsNotifier::UpdateVideoStatus(bool active, bool isNew) {
    // Uses the values that came with the event, not the timer's own fields.
    SetBadge(NewItems() > 0 || (active && isNew && !ignoreDailyVideo));
}

void NewStoreItemsNotifier::OnAppPause(bool paused) {
    // Things may have changed during the pause, but before the first load there is nothing to
    // refresh.
    if (!paused && initialized)
        UpdateStatus(0);
}

void NewStoreItemsNotifier::SetBadge(bool on) const {
    if (objectToControl)
        objectToControl->SetActive(on);
}

} // namespace vetora
