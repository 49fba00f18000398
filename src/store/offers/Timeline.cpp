/*
 * Works out which id of a timeline is active at a given second, and when that changes. Running
 * picks the first interval that holds the moment; if there is none, the standard id is active. No
 * clock is kept here, so the caller supplies the seconds.
 */
#include "store/offers/Timeline.h"

#include <algorithm>

namespace vetora::Store {

void Timeline::BuildManagedIds() {
    managedIds.clear();
    if (!idStd.empty())
        managedIds.push_back(idStd);
    for (const StoreTimerEntry& interval : intervals)
        if (!Manages(interval.idActive))
            managedIds.push_back(interval.idActive);
}

bool Timeline::Manages(const std::string& id) const {
    return std::ranges::find(managedIds, id) != managedIds.end();
}

const StoreTimerEntry* Timeline::Running(int seconds) const {
    const auto found =
        std::ranges::find_if(intervals, [&](const StoreTimerEntry& entry) { return entry.Holds(seconds); });
    return found != intervals.end() ? &*found : nullptr;
}

// For an interval from hour 24 to 48, at second 90000 its id gets 172800 - 90000 = 82800 and the
// standard id 0. At 172800 the interval no longer holds, and the standard id gets -1.
int Timeline::GetTimeLeft(const std::string& id, int seconds) const {
    if (const StoreTimerEntry* running = Running(seconds))
        return running->idActive == id ? running->SecondsEnd() - seconds : 0;
    return id == idStd ? -1 : 0;
}

std::string Timeline::GetActivationPhaseName(const std::string& id, int seconds) const {
    const StoreTimerEntry* running = Running(seconds);
    const std::string& active = running ? running->idActive : idStd;
    if (id != active)
        return {};
    return running ? running->idActive : phaseNameStd;
}

// The search follows list order, so the nearest start is found only if the intervals of an id are
// listed by time.
int Timeline::GetNextActivation(const std::string& id, int seconds) const {
    const auto found = std::ranges::find_if(intervals, [&](const StoreTimerEntry& entry) {
        return entry.idActive == id && entry.SecondsStart() > seconds;
    });
    return found != intervals.end() ? found->SecondsStart() - seconds : -1;
}

// Unlike the search for a start, this one also accepts the interval that is running now.
int Timeline::GetNextDeactivationEnd(const std::string& id, int seconds) const {
    const auto found = std::ranges::find_if(
        intervals, [&](const StoreTimerEntry& entry) { return entry.idActive == id && entry.SecondsEnd() > seconds; });
    return found != intervals.end() ? found->SecondsEnd() - seconds : -1;
}

} // namespace vetora::Store
