#pragma once

#include "engine/base/Fields.h"

#include <string>
#include <vector>

namespace vetora::Store {

/// A stretch of the player's own calendar, in whole hours after the first start, during which an id is active.
/// It holds its start and not its end.
struct StoreTimerEntry {
    std::string idActive;
    int hoursStart = 0;
    int hoursEnd = 0;

    VETORA_RECORD(StoreTimerEntry, idActive, hoursStart, hoursEnd)

    int SecondsStart() const { return hoursStart * 3600; }
    int SecondsEnd() const { return hoursEnd * 3600; }
    bool Holds(int seconds) const { return SecondsStart() <= seconds && seconds < SecondsEnd(); }
};

/// Switches between a standard id and the ids of its intervals as the hours since the first start pass. Where
/// intervals overlap, the earlier one counts.
struct Timeline {
    /// A label for whoever edits the content.
    std::string nameInEditor;
    std::string idStd;
    std::string phaseNameStd;
    std::vector<StoreTimerEntry> intervals;

    VETORA_RECORD(Timeline, nameInEditor, idStd, phaseNameStd, intervals)

    /// The standard id first, then each interval's id once.
    std::vector<std::string> managedIds;

    void BuildManagedIds();
    bool Manages(const std::string& id) const;
    /// -1 while `id` is the standard id and no interval runs; 0 while it is not active; else the seconds until its
    /// interval ends.
    int GetTimeLeft(const std::string& id, int seconds) const;
    /// The phase name of the id that is active at that time, or empty if `id` is not the one.
    std::string GetActivationPhaseName(const std::string& id, int seconds) const;
    /// Seconds until the first interval of `id` that has not started yet begins; -1 if there is none.
    int GetNextActivation(const std::string& id, int seconds) const;
    /// Seconds until the first interval of `id` that has not ended yet ends; -1 if there is none.
    int GetNextDeactivationEnd(const std::string& id, int seconds) const;

private:
    const StoreTimerEntry* Running(int seconds) const;
};

} // namespace vetora::Store
