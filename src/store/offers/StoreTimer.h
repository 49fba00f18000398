#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "store/offers/Timeline.h"

#include <string>
#include <vector>

namespace vetora::Store {

/// The player's own calendar for timed offers: the time since the game first started on this device, and the
/// timelines that switch offer ids on and off as it passes. Negative before the first start, if the clock was set
/// back; then no interval runs.
class StoreTimer final : public Component {
public:
    static constexpr std::string_view firstStartFormat = "yyyy-MM-dd HH:mm:ss";
    /// An id that is never active.
    static constexpr std::string_view neverId = "never";

    static inline Ref<StoreTimer> instance;
    /// Whole seconds from the first start to the current frame.
    static inline int timeSinceAppInstalled = 0;

    std::vector<Timeline> timelines;

    VETORA_FIELDS(Component, timelines)

public:
    bool IsTimerId(const std::string& id) const;
    /// -1 while the id is not limited now (or is no timeline's), 0 while it is not active, else the seconds until
    /// its interval ends. The first timeline that manages the id answers.
    int GetTimeLeft(const std::string& id) const;
    /// What a purchase records as the offer phase: the id's phase name while it is the one active, else empty.
    std::string GetActivationPhaseName(const std::string& id) const;
    /// Seconds until the id's next interval starts; -1 if none lies ahead.
    int GetNextActivation(const std::string& id) const;
    /// Seconds until the end of the id's running or next interval; -1 if none lies ahead.
    int GetNextDeactivationEnd(const std::string& id) const;

    DateTime FirstStart() const { return firstStart; }

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    /// The first timeline that manages the id; none for an unknown one.
    const Timeline* TimelineOf(const std::string& id) const;
    static int SecondsSince(DateTime since, DateTime now);

    DateTime firstStart;
    /// Every id of the timelines once, after `neverId`.
    std::vector<std::string> managedIds;
};

} // namespace vetora::Store
