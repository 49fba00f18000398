/*
 * Keeps the current holiday as class-wide state and pushes it to listeners. OnStarted indexes the
 * calendar rows by type and by id and computes dates; after that OnFrame runs CheckHoliday at
 * intervals, which refreshes the rows' spans, picks the holiday and raises the events. Queries for
 * the time left read those stored spans, so they are as fresh as the last check.
 */
#include "progression/seasons/SeasonManager.h"

#include "engine/scene/Time.h"
#include "platform/loca/LocaManager.h"
#include "platform/services/Date.h"
#include "progression/seasons/TimerFormat.h"

#include <algorithm>

namespace vetora::Seasonal {
namespace {

// In seconds. At a steady 60 frames per second the countdown runs out on the 60th frame, as 59
// frames make only 0.983.
constexpr float checkInterval = 0.999F;

} // namespace

void SeasonManager::OnCreated() {
    instance = this;
    currentSeason = season;
    currentHoliday = Holiday::undef;
}

void SeasonManager::OnDestroyed() {
    // If another manager has already taken over, the shared state is its own and must not be
    // cleared.
    if (instance.Get() != this)
        return;
    instance = nullptr;
    // Conditions ask for the holiday without a calendar; after this one there is none until the next.
    currentSeason = Season::undef;
    currentHoliday = Holiday::undef;
}

void SeasonManager::OnStarted() {
    // Differs from `none`, so the first check raises OnSeasonUpdate even when no holiday runs.
    currentHoliday = Holiday::undef;
    formatWithDays = LocaManager::GetString("TIMER_FORMAT_WITH_DAYS");
    formatWithoutDays = LocaManager::GetString("TIMER_FORMAT_WITHOUT_DAYS");
    holidaysInOrder = {};
    dictHolidays.clear();
    // Taken by reference, because both tables keep pointers into `holidays`; adding or removing
    // rows after this would leave them dangling.
    for (HolidayData& row : holidays) {
        const auto type = IndexOf(row.holidayType);
        if (type < holidaysInOrder.size())
            holidaysInOrder.at(type) = &row;
        dictHolidays[row.holidayId] = &row;
    }
    for (std::size_t type = 0; type < holidaysInOrder.size(); ++type)
        if (!holidaysInOrder.at(type)) {
            // Fillers leave no slot null, so the loop below needs no test. They are not in
            // `holidays`, so CheckHoliday passes them by and their spans stay at TimeSpan::Min().
            fillers.at(type) = HolidayData();
            fillers.at(type).enabled = false;
            holidaysInOrder.at(type) = &fillers.at(type);
        }
    for (HolidayData* row : holidaysInOrder)
        row->Init();
}

void SeasonManager::OnFrame() {
    if (nextCheck <= 0)
        return;
    nextCheck -= Time::Delta();
    if (nextCheck <= 0) {
        CheckHoliday();
        nextCheck = checkInterval;
    }
}

void SeasonManager::CheckHoliday() {
    const Holiday previous = currentHoliday;
    currentHoliday = Holiday::none;
    const DateTime now = Date::Now();
    // The loop must not stop at the first hit: UpdateDate also refreshes the spans of each row,
    // and a later hit replaces an earlier one.
    for (HolidayData& row : holidays)
        if (row.UpdateDate(now))
            currentHoliday = row.holidayType;
    const HolidayData* current = RowOf(currentHoliday);
    const TimeSpan elapsed = current ? current->timeElapsed : TimeSpan::Min();
    const TimeSpan left = current ? current->timeLeft : TimeSpan::Min();
    timeLeftString = currentHoliday == Holiday::none ? std::string() : TimeSpanToString(left);
    // Raised after the shared holiday and text are set, because listeners may read those instead
    // of the arguments, as SeasonalSwitch does through Check.
    OnHolidayUpdate.Raise(currentHoliday, elapsed, left, timeLeftString);
    if (currentHoliday != previous)
        OnSeasonUpdate.Raise(currentSeason, currentHoliday);
}

void SeasonManager::Register(ISeasonal& listener, const Trackable& owner, ListenerType type) {
    // The handlers hold `listener` by reference but are registered under `owner`, so `owner` must
    // not outlive the listener.
    OnSeasonUpdate.Join(
        &owner, [&listener](Season newSeason, Holiday holiday) { listener.OnSeasonUpdate(newSeason, holiday); });
    if (type == ListenerType::holiday)
        OnHolidayUpdate.Join(&owner,
                             [&listener](Holiday holiday, TimeSpan elapsed, TimeSpan left, const std::string& text) {
                                 listener.OnHolidayUpdate(holiday, elapsed, left, text);
                             });
    if (!instance)
        return;
    // Before the first check this reports `undef`; the check then reports the real holiday.
    listener.OnSeasonUpdate(currentSeason, currentHoliday);
    if (type == ListenerType::holiday) {
        const HolidayData* current = RowOf(currentHoliday);
        listener.OnHolidayUpdate(currentHoliday, current ? current->timeElapsed : TimeSpan::Min(),
                                 current ? current->timeLeft : TimeSpan::Min(), timeLeftString);
    }
}

void SeasonManager::Unregister(const Trackable& owner) {
    // Leaves both events, so the caller need not know which ListenerType was registered.
    OnSeasonUpdate.LeaveAll(&owner);
    OnHolidayUpdate.LeaveAll(&owner);
}

std::string SeasonManager::TimeSpanToString(TimeSpan span) {
    // The formats are shared by the class, and this may be called before a manager has started and
    // read them.
    if (formatWithDays.empty() && formatWithoutDays.empty()) {
        formatWithDays = LocaManager::GetString("TIMER_FORMAT_WITH_DAYS");
        formatWithoutDays = LocaManager::GetString("TIMER_FORMAT_WITHOUT_DAYS");
    }
    if (span.Days() <= 0)
        return FillTimerFormat(formatWithoutDays, span.Hours(), span.Minutes(), span.Seconds());
    return FillTimerFormat(formatWithDays, span.Days(), span.Hours(), span.Minutes(), span.Seconds());
}

const HolidayData* SeasonManager::RowOf(Holiday holiday) {
    const auto type = IndexOf(holiday);
    // Null without a manager, before OnStarted has filled the table, or for a value outside it
    // such as COUNT.
    return instance && type < instance->holidaysInOrder.size() ? instance->holidaysInOrder.at(type) : nullptr;
}

std::string SeasonManager::CurrentHolidayName() {
    const HolidayData* row = RowOf(currentHoliday);
    return row ? row->holidayId : std::string();
}

TimeSpan SeasonManager::GetTimeLeft(Holiday holiday) {
    const HolidayData* row = RowOf(holiday);
    return row ? row->timeLeft : TimeSpan::Min();
}

TimeSpan SeasonManager::GetSeasonDependentTimeLeft(const std::string& id, DateTime /*time*/) {
    if (!instance)
        return TimeSpan::Max();
    const auto& entries = instance->seasonDependentIds;
    const auto found = std::ranges::find_if(entries, [&](const SeasonDependentID& entry) { return entry.Equals(id); });
    // An id without an entry is bound to no season, which the largest span expresses.
    if (found == entries.end())
        return TimeSpan::Max();
    return found->IsActive(currentHoliday) ? GetTimeLeft(currentHoliday) : TimeSpan::Zero();
}

const HolidayData* SeasonManager::Find(const std::string& id) const {
    const auto found = dictHolidays.find(id);
    return found != dictHolidays.end() ? found->second : nullptr;
}

int SeasonManager::GetTimeLeft(const std::string& id) const {
    const HolidayData* row = Find(id);
    if (!row)
        return -1;
    // A negative span marks a holiday that does not run. Mapping it to 0 keeps -1 for unknown ids;
    // 90.7 seconds left gives 90.
    return row->timeLeft < TimeSpan::Zero() ? 0 : WholeSeconds(row->timeLeft);
}

int SeasonManager::GetNextActivation(const std::string& id) const {
    const HolidayData* row = Find(id);
    return row ? row->GetNextActivationInSeconds() : -1;
}

int SeasonManager::GetNextDeactivation(const std::string& id) const {
    const HolidayData* row = Find(id);
    return row ? row->GetNextDeactivationInSeconds() : -1;
}

} // namespace vetora::Seasonal
