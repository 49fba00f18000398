/*
 * Runs the gift box: it counts down to the saved ready time, opens on a tap or after a rewarded
 * video, pays out a random content and starts the next wait. A tap leads to Open, which triggers
 * the animation; the ends of its states call OnOpened, which pays, and OnReload, which sets the
 * new ready time. The static methods reach the box through `instance` and do nothing, or report
 * not ready, without one. The flags `closed`, `opening` and `videoActive` keep these steps from
 * overlapping.
 */
#include "world/loot/BoxTimer.h"

#include "core/audio/SoundPlayer.h"
#include "core/time/Timer.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/XmlRecord.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "platform/analytics/EventTracker.h"
#include "platform/loca/LocaManager.h"
#include "platform/services/Date.h"
#include "platform/services/OnlineTester.h"
#include "platform/toolkit/Helper.h"
#include "progression/quests/QuestSystem.h"
#include "store/ads/AdManager.h"
#include "ui/rewards/UIRewards.h"
#include "ui/screens/UIManager.h"
#include "world/loot/LootBoxType.h"
#include "world/loot/LootChance.h"

#include <fmt/format.h>

#include <cstdlib>

namespace vetora {
namespace {

/// The name that the box's messages give its record.
constexpr std::string_view recordName = "TimerBox";

} // namespace

using Tools::Helper;

bool TimerBox::OnClick() {
    BoxTimer::OnClick();
    return true;
}

void BoxTimer::OnCreated() {
    instance = this;
    UpdateTimer(TimeSpan());
}

void BoxTimer::OnDestroyed() {
    // Another box may have become the instance in the meantime, and it must stay registered.
    if (instance == this)
        instance = nullptr;
}

void BoxTimer::InitSaveGame() {
    // The ready time is the present moment, so a new game starts with a box that can be opened.
    savedata = BoxTimerSaveData{Date::Now(), 0, false};
}

void BoxTimer::SetSaveData(const std::string& data, int /*version*/) {
    ReadSaveData(
        data, [this](const std::string& text) { savedata = FromXml<BoxTimerSaveData>(text); }, recordName);
    // A box that was opening when the game was saved starts over as its record says.
    opening = false;
    // Must follow the reading above, since IsReady looks at the record just loaded.
    closed = !IsReady();
    SetReady(IsReady());
}

std::string BoxTimer::GetSaveData() {
    return WriteSaveData([this] { return savedata ? ToXml(*savedata) : std::string(); }, recordName);
}

// A ready time equal to the present counts as ready. Without a box or a record the answer is
// false.
bool BoxTimer::IsReady() {
    return instance && instance->savedata && instance->savedata->timeNext <= Date::Now();
}

void BoxTimer::SetReady(bool ready) const {
    if (animatorBox)
        animatorBox->SetBool("ready", ready);
}

void BoxTimer::OnClick() {
    if (!instance || instance->opening)
        return;
    BoxTimer& box = *instance;
    SoundPlayer::Play(SoundType::lootOpen);
    std::string state;
    std::string text;
    if (IsReady()) {
        box.Open(false);
        // The text stays empty here, so no popup follows and only the event is sent.
        state = "open";
    } else if ((box.savedata && box.savedata->doubled) || box.videoActive) {
        state = text = "TIMER_NOT_SKIPABLE";
    } else if (AdManager::IsRewardedVideoAdAvailable()) {
        if (UIManager::instance)
            UIManager::instance->ShowPopup(PopupType::simpleRequest,
                                           LocaManager::GetString("WATCH_VIDEO_TO_SKIP_BOX_TIMER"),
                                           [timer = Ref<BoxTimer>(&box)](PopupRetval answer) {
                                               return timer ? timer->OnRequest(answer) : ClosePopupRetval::std_;
                                           });
        // No OnClickMole event is sent on this path; OnRequest reports the answer instead.
        return;
    } else if (OnlineTester::online()) {
        state = text = "NO_VIDEO_AVAILABLE";
    } else {
        text = "TIMER_OFFLINE";
        state = "OFFLINE";
    }
    if (!text.empty() && UIManager::instance)
        UIManager::instance->ShowPopup(PopupType::simpleText, LocaManager::GetString(text), nullptr);
    EventTracker::OnEvent("OnClickMole", "state", state);
}

void BoxTimer::Open(bool byVideo) {
    opening = true;
    if (animatorBox)
        animatorBox->SetTrigger("open");
    if (savedata)
        savedata->doubled = byVideo;
}

ClosePopupRetval BoxTimer::OnRequest(PopupRetval retval) {
    EventTracker::OnEvent("MoleVideoRequest", "accepted", NameOf(retval));
    if (retval != PopupRetval::yes)
        return ClosePopupRetval::std_;
    // Set before the ad starts, so that a tap while it runs is told that the timer cannot be
    // skipped instead of offering a second video.
    videoActive = true;
    // The answer may come after the box is gone, so both callbacks test the reference first.
    const Ref<BoxTimer> timer = this;
    AdManager::ShowRewardedVideoAd(
        [timer] {
            if (timer)
                timer->OnVideoDone(true);
        },
        [timer](const std::string& /*error*/) {
            if (timer)
                timer->OnVideoDone(false);
        });
    return ClosePopupRetval::instant;
}

void BoxTimer::OnVideoDone(bool success) {
    EventTracker::OnEvent("MoleVideoDone", "success", EventTracker::YesNo(success));
    // If the box is already opening when the video ends, a second Open would trigger the animation
    // again. After a success `videoActive` stays set until PayContent clears it.
    if (success && !opening)
        Open(true);
    else if (!success)
        videoActive = false;
}

void BoxTimer::OnOpened() {
    if (instance)
        instance->PayContent();
}

void BoxTimer::PayContent() {
    // Repeating a content in the list gives it its weight: bonuses of 0 and 3 make 1 + 4 = 5
    // entries, so the second content has a chance of 4 in 5. A bonus of -1 keeps a content out of
    // the draw.
    std::vector<const BoxContent*> draw;
    for (const BoxContent& content : contents)
        for (int i = 0; i <= content.randomBonus; ++i)
            draw.push_back(&content);
    if (draw.empty()) {
        Log::Error("TimerBox.Open(): no content!");
        return;
    }
    const BoxContent& content = *draw[static_cast<std::size_t>(LootChance::Range(0, static_cast<int>(draw.size())))];
    int coins = 0;
    int diamonds = 0;
    int xp = 0;
    const std::vector<ItemVariation> items = content.GetContent(coins, diamonds, xp);
    Vec2 position{};
    if (const Camera* camera = Camera::Main(); camera && animatorBox)
        position = Vec2(camera->WorldToScreen(animatorBox->GetObject().Position()));
    UIRewards::Add(FlyingObjectType::coin, coins, position);
    UIRewards::Add(FlyingObjectType::diamond, diamonds, position);
    UIRewards::Add(FlyingObjectType::xp, xp, position);
    QuestSystem::OnAction(ActionType::collect_loot, LootBoxType::bigBox);
    for (const ItemVariation item : items)
        UIRewards::AddItem(item, 1, position);
    // The animator is told directly, because IsReady can stay true until OnReload moves the ready
    // time.
    SetReady(false);
    videoActive = false;
}

void BoxTimer::OnReload() {
    if (!instance || !instance->savedata)
        return;
    BoxTimer& box = *instance;
    box.savedata->numOpened += 1;
    // The wait runs from the end of the reload, not from the tap: with 3600 seconds the box is
    // ready one hour after this call.
    box.savedata->timeNext = Date::Now().AddSeconds(box.secondsToOpen);
    box.closed = true;
    box.opening = false;
}

void BoxTimer::OnFrame() {
    if (!closed || Timer::TimeStopped() || !savedata) {
        UpdateTimer(TimeSpan());
        return;
    }
    UpdateTimer(Date::GetDiff(savedata->timeNext, Date::Now(), true));
    // Clearing `closed` makes this switch happen once per wait rather than on each frame.
    if (IsReady()) {
        SetReady(true);
        closed = false;
    }
}

void BoxTimer::UpdateTimer(TimeSpan timeLeft) {
    if (!instance)
        return;
    const BoxTimer& box = *instance;
    const bool ready = IsReady();
    const bool skippable = !ready && box.savedata && !box.savedata->doubled && OnlineTester::online() &&
                           AdManager::IsRewardedVideoAdAvailable();
    Helper::TrySetActive(box.objReady, ready);
    Helper::TrySetActive(box.objSkippable, skippable);
    Helper::TrySetActive(box.objUnskippable, !skippable);
    // Before a game is loaded nothing counts down, so the sign would read 00:00:00 on the start menu.
    Helper::TrySetActive(box.objCounter, !ready && box.savedata);
    if (ready || !box.textTimerBox)
        return;
    // The sign is dropped, so a gap of 1 hour, 2 minutes and 5 seconds reads 01:02:05 in either
    // direction.
    const TimeSpan shown = timeLeft < TimeSpan() ? -timeLeft : timeLeft;
    box.textTimerBox->SetText(fmt::format("{:02}:{:02}:{:02}", shown.Hours(), shown.Minutes(), shown.Seconds()));
}

std::optional<NotificationData> BoxTimer::GetNotificationData(const std::string& id) const {
    // The notice is due some minutes after the ready time: with a delay of 60, a box ready at
    // 14:00 gives one for 15:00.
    if (IsReady() || !savedata)
        return std::nullopt;
    return NotificationData(id, LocaManager::GetString("NOTIFICATION_MOLE_TITLE"),
                            LocaManager::GetString("NOTIFICATION_MOLE_TEXT"),
                            savedata->timeNext.AddMinutes(minutesNotificationDelay), "mole");
}

} // namespace vetora
