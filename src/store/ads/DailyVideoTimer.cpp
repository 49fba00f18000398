/*
 * Decides by calendar day whether the daily video is on offer and announces it through one static
 * event. The timer listens to that event itself, which is how `dailyVideoActive` is kept up to
 * date. While no video is on offer, the frames watch for `end`; watching a video or showing the
 * offer stores the new state and raises the event again.
 */
#include "store/ads/DailyVideoTimer.h"

#include "device/Preferences.h"
#include "engine/base/Strings.h"
#include "engine/scene/Time.h"
#include "platform/services/Date.h"

#include <fmt/format.h>

namespace vetora {

namespace {

/// A stored date that does not read back counts as none, so the video is offered.
DateTime ReadStoredDate(const std::string& text) {
    const std::optional<std::int64_t> binary = ParseInt64(text);
    // Negative numbers are turned away here, and numbers too large for a date by the exception
    // below.
    if (!binary || *binary < 0)
        return DateTime::Min();
    try {
        return DateTime::FromBinary(*binary);
    } catch (const std::out_of_range&) {
        return DateTime::Min();
    }
}

} // namespace

void DailyVideoTimer::OnCreated() {
    instance = this;
    if (const device::Preferences* preferences = device::Preferences::Find()) {
        lastStoreShownID = preferences->GetString(keyLastStoreID, "0");
        lastDailyVideo = ReadStoredDate(preferences->GetString(keyLastDailyVideo, "0"));
    }
    end = NextMidnight();
    // Joined before the first raise, so that this raise already sets `dailyVideoActive`.
    OnDailyVideoAvailibilityChanged.Join(this, &DailyVideoTimer::OnAvailabilityChanged);
    OnDailyVideoAvailibilityChanged.Raise(IsAvailableByDate(), newPeriod());
}

void DailyVideoTimer::OnDestroyed() {
    OnDailyVideoAvailibilityChanged.Leave(this, &DailyVideoTimer::OnAvailabilityChanged);
    if (instance == this)
        instance = nullptr;
}

void DailyVideoTimer::OnFrame() {
    if (dailyVideoActive)
        return;
    // Unscaled time keeps the countdown going while game time stands. The delay starts at 0, so
    // the first frame checks at once, and later ones about once a second.
    timerDelay -= Time::UnscaledDelta();
    if (timerDelay > 0)
        return;
    if (timeLeft() <= TimeSpan()) {
        end = NextMidnight();
        // The timer's own listener sets `dailyVideoActive`, which ends the polling from the next
        // frame on.
        OnDailyVideoAvailibilityChanged.Raise(true, newPeriod());
    }
    timerDelay = 1;
}

void DailyVideoTimer::OnDailyVideoDone() {
    lastDailyVideo = Date::Now();
    // A game that ran past midnight still holds yesterday's end, which would offer the video again at once.
    end = NextMidnight();
    if (device::Preferences* preferences = device::Preferences::Find())
        preferences->SetString(keyLastDailyVideo, std::to_string(lastDailyVideo.ToBinary()));
    OnDailyVideoAvailibilityChanged.Raise(IsAvailableByDate(), newPeriod());
}

void DailyVideoTimer::OnStoreEntryShown(const std::string& id) {
    lastStoreShownID = id;
    if (device::Preferences* preferences = device::Preferences::Find())
        preferences->SetString(keyLastStoreID, id);
    OnDailyVideoAvailibilityChanged.Raise(IsAvailableByDate(), false);
}

std::string DailyVideoTimer::currentID() const {
    const DateTime now = Date::Now();
    return fmt::format("{}_{}_{}", now.Year(), now.Month(), now.Day());
}

TimeSpan DailyVideoTimer::timeLeft() const {
    return Date::GetDiff(end, Date::Now(), true);
}

bool DailyVideoTimer::IsAvailableByDate() const {
    const DateTime now = Date::Now();
    // The year is compared as well because the day number starts again: from 31 December 2023 (day
    // 365) to 1 January 2024 (day 1) only the year has grown. On the same day both comparisons are
    // false.
    return lastDailyVideo.DayOfYear() < now.DayOfYear() || lastDailyVideo.Year() < now.Year();
}

void DailyVideoTimer::OnAvailabilityChanged(bool available, bool /*isNewPeriod*/) {
    dailyVideoActive = available;
}

DateTime DailyVideoTimer::NextMidnight() {
    return Date::Now().Midnight().AddDays(1);
}

} // namespace vetora
