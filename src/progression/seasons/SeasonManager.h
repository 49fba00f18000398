#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "progression/seasons/HolidayData.h"
#include "progression/seasons/ISeasonal.h"
#include "progression/seasons/SeasonDependentID.h"

#include <array>
#include <concepts>
#include <map>
#include <string>
#include <vector>

namespace vetora::Seasonal {

/// Knows the season, which is set in the content, and works out from the holiday calendar which holiday runs now and
/// for how long. About once a second it tells its listeners the time left, and the new holiday when it changes.
class SeasonManager final : public Component {
public:
    static inline Ref<SeasonManager> instance;
    static inline Season currentSeason = Season::undef;
    static inline Holiday currentHoliday = Holiday::undef;
    /// The holiday, how long it has run and still runs, and that as text.
    static inline Event<Holiday, TimeSpan, TimeSpan, const std::string&> OnHolidayUpdate;
    static inline Event<Season, Holiday> OnSeasonUpdate;

    Season season = Season::undef;
    /// In the order that decides between two that run at once: the later wins.
    std::vector<HolidayData> holidays;
    std::vector<SeasonDependentID> seasonDependentIds;

    VETORA_FIELDS(Component, season, holidays, seasonDependentIds)

public:
    /// `undef` matches whatever is current.
    static bool Check(Season season, Holiday holiday) {
        return (season == Season::undef || season == currentSeason) &&
               (holiday == Holiday::undef || holiday == currentHoliday);
    }

    /// A listener hears until it unregisters or dies; if the manager exists, it hears the current state at once.
    template <class Listener>
    requires std::derived_from<Listener, ISeasonal> && std::derived_from<Listener, Trackable>
    static void Register(Listener& listener, ListenerType type) { Register(listener, listener, type); }
    static void Register(ISeasonal& listener, const Trackable& owner, ListenerType type);
    static void Unregister(const Trackable& owner);

    /// The countdown text, with days if there is at least one.
    static std::string TimeSpanToString(TimeSpan span);
    /// The id of the current holiday's row; empty while none runs, unless a row of type `none` is written.
    static std::string CurrentHolidayName();
    /// Of that holiday's row; the smallest span while it does not run.
    static TimeSpan GetTimeLeft(Holiday holiday);
    /// For the first season-dependent id of that name: zero while its conditions fail, else the time left of the
    /// current holiday. The largest span for an id without entry.
    static TimeSpan GetSeasonDependentTimeLeft(const std::string& id, DateTime time);

    bool IsHolidayId(const std::string& id) const { return dictHolidays.contains(id); }
    /// Whole seconds; -1 for an id that is not a holiday's, 0 while that holiday does not run.
    int GetTimeLeft(const std::string& id) const;
    /// Whole seconds until the holiday starts or ends next; -1 for an id that is not a holiday's.
    int GetNextActivation(const std::string& id) const;
    int GetNextDeactivation(const std::string& id) const;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void CheckHoliday();
    const HolidayData* Find(const std::string& id) const;
    /// The row of a holiday, which is a filler for one that is not written.
    static const HolidayData* RowOf(Holiday holiday);

    /// By `Holiday`: the written row of each type, or a filler that never runs.
    std::array<HolidayData*, IndexOf(Holiday::COUNT)> holidaysInOrder{};
    std::array<HolidayData, IndexOf(Holiday::COUNT)> fillers;
    std::map<std::string, HolidayData*, std::less<>> dictHolidays;
    float nextCheck = 0.001F;
    static inline std::string timeLeftString;
    static inline std::string formatWithDays;
    static inline std::string formatWithoutDays;
};

} // namespace vetora::Seasonal

namespace vetora {
// Conditions and the news ask it by its short name.
using Seasonal::SeasonManager;
} // namespace vetora
