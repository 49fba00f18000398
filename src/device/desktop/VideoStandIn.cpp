/*
 * Imitates a rewarded video service with timers and a placeholder on screen. A unit moves from
 * loads to ready when its time has run, leaves ready when it is shown, and is reported as hidden
 * after Close. Events are queued by Later and raised at the start of the next Step, so a caller
 * does not get them from inside its own call. The chosen failure is looked at when each step
 * happens, so changing it affects loads and videos already under way.
 */
#include "device/desktop/VideoStandIn.h"

#include "engine/base/Log.h"
#include "engine/content/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vetora::device {
namespace {

/// A video that is to close early does so after this many seconds.
constexpr float earlyCloseSeconds = 1;

} // namespace

void VideoStandIn::Initialize() {
    // A repeated call raises no second event.
    if (std::exchange(initialized, true))
        return;
    Later([this] { OnInitialized.Raise(); });
}

void VideoStandIn::LoadRewardedAd(std::string_view adUnitId) {
    const auto same = [adUnitId](const auto& unit) { return unit == adUnitId; };
    // A unit that is loading or ready is not loaded twice, and the repeated call gets no event of
    // its own.
    if (std::ranges::any_of(ready, same) ||
        std::ranges::any_of(loads, [adUnitId](const Load& load) { return load.unit == adUnitId; }))
        return;
    // The waiting time is fixed here; changing loadSeconds later does not touch this load.
    loads.push_back({std::string(adUnitId), loadSeconds});
}

bool VideoStandIn::IsRewardedAdReady(std::string_view adUnitId) const {
    // Under notReady a loaded unit is only hidden, and it is ready again once the failure is
    // switched off.
    return failing != Failure::notReady && std::ranges::find(ready, adUnitId) != ready.end();
}

void VideoStandIn::ShowRewardedAd(std::string_view adUnitId) {
    // The event runs later, when the caller's text may be gone, so it needs its own copy.
    std::string unit(adUnitId);
    const auto loaded = std::ranges::find(ready, adUnitId);
    if (loaded == ready.end() || failing == Failure::notReady || showing) {
        Later([this, unit] { OnAdDisplayFailed.Raise(unit, "no ad is loaded"); });
        return;
    }
    // Removed before the display failure is considered, so a failed show uses the ad up and it
    // must be loaded again.
    ready.erase(loaded);
    if (failing == Failure::displayFails) {
        Later([this, unit] { OnAdDisplayFailed.Raise(unit, "the test asked for a display failure"); });
        return;
    }
    showing = true;
    watched = 0;
    showingUnit = unit;
    // Comes after the time is reset, because it draws the first countdown from it.
    ShowPlaceholder();
    Later([this, unit] { OnAdDisplayed.Raise(unit); });
}

void VideoStandIn::Step(float seconds) {
    // Swapped out first: events queued by a handler, or further down in this Step, wait for the
    // next one.
    for (const auto& event : std::exchange(events, {}))
        LogExceptions("RewardedVideos", event);
    // Under notReady the remaining times stand still, and they run on from there when the failure
    // is lifted.
    if (failing != Failure::notReady) {
        for (Load& load : loads)
            load.remaining -= seconds;
        // The iterator form: clang's ranges cannot yet take the subrange that the other returns.
        const auto done =
            std::partition(loads.begin(), loads.end(), [](const Load& load) { return load.remaining > 0; });
        // Loads still running are now at the front and finished ones at the back, not necessarily
        // in the order they were asked for. With 0.5 seconds and steps of 0.2 a load finishes in
        // the third Step, and its event is raised in the fourth.
        for (const Load& load : std::vector<Load>(done, loads.end())) {
            if (failing == Failure::loadFails) {
                Later([this, unit = load.unit] { OnAdLoadFailed.Raise(unit, "the test asked for a load failure"); });
            } else {
                ready.push_back(load.unit);
                Later([this, unit = load.unit] { OnAdLoaded.Raise(unit); });
            }
        }
        loads.erase(done, loads.end());
    }
    // Apart from the early close a video does not end by itself: it stays on screen past its time
    // until Close is called.
    if (!showing)
        return;
    watched += seconds;
    if (failing == Failure::closedWithoutReward && watched >= earlyCloseSeconds)
        Close();
    else
        UpdatePlaceholder();
}

void VideoStandIn::Close() {
    if (!showing)
        return;
    // The failure is checked too, because a video shorter than the early close time would
    // otherwise have earned its reward by then.
    const bool rewarded = watched >= videoSeconds && failing != Failure::closedWithoutReward;
    showing = false;
    if (placeholder)
        placeholder->Destroy();
    placeholder = nullptr;
    const std::string unit = std::exchange(showingUnit, {});
    // Queued before the hidden event, so a listener knows of the reward by the time the video is
    // gone.
    if (rewarded)
        Later([this, unit] { OnAdReceivedReward.Raise(unit); });
    Later([this, unit] { OnAdHidden.Raise(unit); });
}

void VideoStandIn::Later(std::function<void()> event) {
    events.push_back(std::move(event));
}

void VideoStandIn::ShowPlaceholder() {
    Resources* resources = Resources::Find();
    // Without a world or the template the video still runs unseen, and Close has to be called
    // directly.
    if (!Service<World>::Find() || !resources || !resources->Exists<Template>(placeholderTemplate))
        return;
    Object& shown = resources->Load<Template>(std::string(placeholderTemplate))->Instantiate();
    placeholder = &shown;
    shown.SurviveSceneLoads();
    if (const Object* button = shown.Find("Close"))
        if (auto* control = button->Get<Button>())
            control->onClicked.Join(nullptr, [this] { Close(); });
    // Sets the count and the buttons at once, without waiting for the next Step.
    UpdatePlaceholder();
}

void VideoStandIn::UpdatePlaceholder() const {
    if (!placeholder)
        return;
    // Held at zero, since the watched time goes on growing while the placeholder stays open.
    const float left = std::max(0.F, videoSeconds - watched);
    if (const Object* count = placeholder->Find("Countdown"))
        if (auto* text = count->Get<Text>())
            text->SetText(left > 0 ? std::to_string(static_cast<int>(std::ceil(left))) : "");
    // The reward is earned once the time has run: the bar is full and the close button turns green.
    if (Object* done = placeholder->Find("Done"))
        done->SetActive(left <= 0);
    // The opposite of Done, so just one of the two is active at a time.
    if (Object* early = placeholder->Find("Early"))
        early->SetActive(left > 0);
}

} // namespace vetora::device
