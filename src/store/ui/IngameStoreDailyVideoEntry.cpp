/*
 * Shows the daily video's reward and countdown, and pays the reward when the video has been
 * watched. The timer object holds whether the video is still open; this entry reads that state on
 * filling, on the availability event and after a finished video. A press starts the ad, whose
 * callbacks lead to OnVideoDone, and only success pays and tells the timer.
 */
#include "store/ui/IngameStoreDailyVideoEntry.h"

#include "core/audio/SoundPlayer.h"
#include "core/rewards/RewardData.h"
#include "core/rewards/RewardInfo.h"
#include "core/session/Game.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "platform/analytics/EventTracker.h"
#include "platform/toolkit/Helper.h"
#include "progression/seasons/SeasonManager.h"
#include "store/ads/AdManager.h"
#include "store/ads/DailyVideoTimer.h"

namespace vetora::StoreUI {

using Store::CurrencyType;

namespace {

// Without a timer the video counts as used, so objDone is shown.
bool VideoActive() {
    return DailyVideoTimer::instance && DailyVideoTimer::instance->dailyVideoActive;
}

} // namespace

void IngameStoreDailyVideoEntry::Init(const std::string& newId, bool newIsNew) {
    id = newId;
    isNew = newIsNew;
    GetObject().SetActive(true);
    for (const Ref<Object>& content : contentObjects)
        if (content)
            content->Destroy();
    contentObjects.clear();
    for (const CurrencyObject& display : currenciesContent) {
        if (!display.obj)
            continue;
        // Stays 0 for types other than coins and diamonds, which hides their display.
        int amount = 0;
        if (display.type == CurrencyType::diamonds)
            amount = RewardData::GetDiamonds(RewardOrigin::dailyVideo);
        else if (display.type == CurrencyType::coins)
            amount = RewardData::GetCoins(RewardOrigin::dailyVideo);
        if (Text* text = display.obj->GetBelow<Text>(Search::all))
            text->SetText(std::to_string(amount));
        display.obj->SetActive(amount > 0);
    }
    UpdateStatus();
    // With no delay left, the next call writes the time at once instead of up to a second later.
    timerDelay = 0;
    RefreshTimer();
}

void IngameStoreDailyVideoEntry::MarkSeen() {
    if (DailyVideoTimer::instance)
        DailyVideoTimer::instance->OnStoreEntryShown(id);
}

void IngameStoreDailyVideoEntry::OnEnabled() {
    DailyVideoTimer::OnDailyVideoAvailibilityChanged.Join(this, &IngameStoreDailyVideoEntry::OnAvailabilityChanged);
}

void IngameStoreDailyVideoEntry::OnDisabled() {
    DailyVideoTimer::OnDailyVideoAvailibilityChanged.Leave(this, &IngameStoreDailyVideoEntry::OnAvailabilityChanged);
}

void IngameStoreDailyVideoEntry::OnAvailabilityChanged(bool /*available*/, bool /*newPeriod*/) {
    UpdateStatus();
}

void IngameStoreDailyVideoEntry::UpdateStatus() const {
    const bool active = VideoActive();
    if (button)
        button->Show(active);
    Tools::Helper::TrySetActive(objDone, !active);
    Tools::Helper::TrySetActive(newIndicator, isNew);
}

void IngameStoreDailyVideoEntry::RefreshTimer() {
    // Counts in unscaled time, so a slowed or paused game does not hold up the display. From 1,
    // frames of 0.1 seconds use up the delay in about ten, and then the text is written again.
    timerDelay -= Time::UnscaledDelta();
    if (timerDelay > 0)
        return;
    if (DailyVideoTimer::instance)
        Tools::Helper::TrySetText(txtTimer, SeasonManager::TimeSpanToString(DailyVideoTimer::instance->timeLeft()));
    timerDelay = 1;
}

void IngameStoreDailyVideoEntry::OnVideoButton(VideoButtonState state, const std::string& /*param*/) {
    if (state != VideoButtonState::active)
        return;
    // Taken at the press, as the ad finishes later and the reward then flies from this place.
    if (rewardOrigin)
        rewardPosition = Vec2(rewardOrigin->Position());
    const Ref<IngameStoreDailyVideoEntry> entry = this;
    AdManager::ShowRewardedVideoAd(
        [entry] {
            // The entry may be gone by the time the ad ends, so the Ref is tested before use.
            if (entry)
                entry->OnVideoDone(true);
        },
        [entry](const std::string& /*error*/) {
            if (entry)
                entry->OnVideoDone(false);
        });
    EventTracker::OnEvent("OnDailyVideoButton");
    SoundPlayer::Click();
}

void IngameStoreDailyVideoEntry::OnVideoDone(bool success) {
    EventTracker::OnEvent("OnDailyVideoButton", "success", EventTracker::YesNo(success));
    // A failed video pays nothing and does not tell the timer that the video is done.
    if (!success)
        return;
    if (const int coins = RewardData::GetCoins(RewardOrigin::dailyVideo); coins > 0)
        Game::CollectReward(RewardInfo(RewardType::coins, coins), 0, rewardPosition);
    if (const int diamonds = RewardData::GetDiamonds(RewardOrigin::dailyVideo); diamonds > 0)
        Game::CollectReward(RewardInfo(RewardType::diamonds, diamonds), 0, rewardPosition);
    if (DailyVideoTimer::instance)
        DailyVideoTimer::instance->OnDailyVideoDone();
    // Comes after the timer is told, since it reads the timer's state.
    UpdateStatus();
}

} // namespace vetora::StoreUI
