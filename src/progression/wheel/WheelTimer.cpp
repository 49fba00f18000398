/*
 * Polls the clock at intervals and shows the wheel's event button once the saved time is reached.
 * nextCheck is the switch: it counts down while waiting and stays at or below zero once the button
 * is shown, which ends the polling. A collect or a loaded save sets it again. The wheel's static
 * events feed the counters, the quests and the next free time.
 */
#include "progression/wheel/WheelTimer.h"

#include "core/time/Timer.h"
#include "engine/base/XmlRecord.h"
#include "engine/scene/Time.h"
#include "platform/loca/LocaManager.h"
#include "platform/services/Date.h"
#include "progression/quests/QuestSystem.h"
#include "progression/wheel/WheelOfFortune.h"
#include "ui/ingame/IngameUI.h"

namespace vetora {

namespace {

/// Seconds between two looks at the clock.
constexpr float checkInterval = 3;

} // namespace

void WheelTimer::OnCreated() {
    instance = this;
}

void WheelTimer::OnStarted() {
    WheelOfFortune::OnStarted.Join(this, [this](bool retry) { OnStarted(retry); });
    WheelOfFortune::OnCollected.Join(this, &WheelTimer::OnCollected);
}

void WheelTimer::OnDestroyed() {
    // The events are static and outlive this object, so its handlers must be taken off.
    WheelOfFortune::OnStarted.LeaveAll(this);
    WheelOfFortune::OnCollected.LeaveAll(this);
    if (instance == this)
        instance = nullptr;
}

void WheelTimer::InitSaveGame() {
    // A new game's time is already reached, so the first look at the clock offers a spin.
    savedata = WheelTimerSaveData{Date::Now(), 0, 0};
}

void WheelTimer::SetSaveData(const std::string& data, int /*version*/) {
    // A button left from the game played before may not be due in this one; the restarted polling
    // shows it again if it is.
    IngameUI::HideEventButton(EventButtonType::wheelOfFortune);
    ReadSaveData(data, [this](const std::string& text) { savedata = FromXml<WheelTimerSaveData>(text); });
    nextCheck = checkInterval;
}

std::string WheelTimer::GetSaveData() {
    return WriteSaveData([this] { return savedata ? ToXml(*savedata) : std::string(); });
}

void WheelTimer::OnFrame() {
    if (nextCheck <= 0)
        return;
    nextCheck -= Time::Delta();
    if (nextCheck > 0)
        return;
    // While time is stopped or the spin is not due, another look follows after the interval.
    if (!Timer::TimeStopped() && savedata && savedata->timeNext <= Date::Now())
        IngameUI::ShowEventButton(EventButtonType::wheelOfFortune, 1, true, false);
    else
        nextCheck = checkInterval;
}

void WheelTimer::OnStarted(bool retry) {
    QuestSystem::OnAction(ActionType::turnWheel, 1);
    if (savedata)
        savedata->numStarted += 1;
    if (!retry)
        QuestSystem::OnAction(ActionType::turnWheelFree, 1);
    else if (savedata)
        savedata->numRepetitions += 1;
}

void WheelTimer::OnCollected() {
    // Counted from the collect, not from the start of the spin, and a collect after a video spin
    // starts the wait afresh.
    if (savedata)
        savedata->timeNext = Date::Now().AddSeconds(secondsSleep);
    IngameUI::HideEventButton(EventButtonType::wheelOfFortune);
    nextCheck = checkInterval;
}

std::optional<NotificationData> WheelTimer::GetNotificationData(const std::string& id) const {
    if (!savedata || savedata->timeNext <= Date::Now())
        return std::nullopt;
    // A spin that is free at 12:00 with a delay of 60 minutes is announced at 13:00.
    return NotificationData(id, LocaManager::GetString("NOTIFICATION_WHEEL_TITLE"),
                            LocaManager::GetString("NOTIFICATION_WHEEL_TEXT"),
                            savedata->timeNext.AddMinutes(minutesNotificationDelay), "wheel");
}

} // namespace vetora
