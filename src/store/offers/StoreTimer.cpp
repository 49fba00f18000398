/*
 * Keeps the moment of the first start in the preferences and turns it into a count of elapsed
 * seconds, renewed each frame. Queries by id find the first timeline that manages the id and pass
 * it this shared count, so every answer within a frame rests on the same time. OnCreated has to
 * run first, because the lookup relies on the id lists it builds.
 */
#include "store/offers/StoreTimer.h"

#include "device/Preferences.h"
#include "engine/base/Log.h"
#include "platform/services/Date.h"
#include "store/purchases/SaveKeys.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

namespace vetora::Store {

void StoreTimer::OnCreated() {
    instance = this;
    device::Preferences& preferences = device::Preferences::Get();
    std::optional<DateTime> stored;
    if (preferences.HasKey(SaveKeys::savekeyFirstStart)) {
        const std::string text = preferences.GetString(SaveKeys::savekeyFirstStart);
        stored = DateTime::ParseExact(text, firstStartFormat);
        // Offers must run on a calendar, so one that cannot be read starts anew rather than never.
        if (!stored)
            Log::Warning("StoreTimer: the first start \"{}\" cannot be read; it is now", text);
    }
    if (stored) {
        firstStart = *stored;
        timeSinceAppInstalled = SecondsSince(firstStart, Date::Now());
    } else {
        // Reached on the very first start and also when the stored text could not be read. Saving
        // at once lets the next launch count from the same moment.
        firstStart = Date::Now();
        timeSinceAppInstalled = 0;
        preferences.SetString(SaveKeys::savekeyFirstStart, firstStart.Format(firstStartFormat));
        preferences.Save();
    }
    // No timeline has to list `neverId`; entering it here makes IsTimerId accept it all the same.
    managedIds = {std::string(neverId)};
    for (Timeline& timeline : timelines) {
        // Has to come before any lookup, since Manages searches the list built here. An id shared
        // by two timelines enters the combined list once.
        timeline.BuildManagedIds();
        for (const std::string& id : timeline.managedIds)
            if (!IsTimerId(id))
                managedIds.push_back(id);
    }
}

void StoreTimer::OnDestroyed() {
    if (instance.Get() == this)
        instance = nullptr;
}

void StoreTimer::OnFrame() {
    try {
        timeSinceAppInstalled = SecondsSince(firstStart, Date::Now());
    } catch (const std::out_of_range&) {
        // A clock beyond the calendar keeps the last good value.
    }
}

int StoreTimer::SecondsSince(DateTime since, DateTime now) {
    // Integer division drops the fraction toward zero: 1.9 seconds count as 1, and -0.5 as 0. An
    // int holds about 68 years of seconds either way; beyond that the function throws instead of
    // wrapping around.
    const std::int64_t seconds = (now - since).Ticks() / TimeSpan::ticksPerSecond;
    if (seconds < std::numeric_limits<int>::min() || seconds > std::numeric_limits<int>::max())
        throw std::out_of_range("the time since the first start does not fit");
    return static_cast<int>(seconds);
}

bool StoreTimer::IsTimerId(const std::string& id) const {
    return std::ranges::find(managedIds, id) != managedIds.end();
}

const Timeline* StoreTimer::TimelineOf(const std::string& id) const {
    const auto found = std::ranges::find_if(timelines, [&](const Timeline& timeline) { return timeline.Manages(id); });
    return found != timelines.end() ? &*found : nullptr;
}

int StoreTimer::GetTimeLeft(const std::string& id) const {
    // Answered before the lookup, because an id without a timeline gets -1, which would mean that
    // it is not limited.
    if (id == neverId)
        return 0;
    const Timeline* timeline = TimelineOf(id);
    return timeline ? timeline->GetTimeLeft(id, timeSinceAppInstalled) : -1;
}

std::string StoreTimer::GetActivationPhaseName(const std::string& id) const {
    const Timeline* timeline = TimelineOf(id);
    return timeline ? timeline->GetActivationPhaseName(id, timeSinceAppInstalled) : std::string();
}

int StoreTimer::GetNextActivation(const std::string& id) const {
    const Timeline* timeline = TimelineOf(id);
    return timeline ? timeline->GetNextActivation(id, timeSinceAppInstalled) : -1;
}

int StoreTimer::GetNextDeactivationEnd(const std::string& id) const {
    const Timeline* timeline = TimelineOf(id);
    return timeline ? timeline->GetNextDeactivationEnd(id, timeSinceAppInstalled) : -1;
}

} // namespace vetora::Store
