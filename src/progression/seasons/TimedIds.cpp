/*
 * Gives one set of countdown queries for ids that belong either to a holiday or to a store timer.
 * GetType finds out which side owns an id and remembers it; the queries then forward to
 * SeasonManager or StoreTimer and return -1 when neither can answer. Format turns such a number of
 * seconds into countdown text and needs no instance state.
 */
#include "progression/seasons/TimedIds.h"

#include "platform/loca/LocaManager.h"
#include "progression/seasons/SeasonManager.h"
#include "progression/seasons/TimerFormat.h"
#include "store/offers/StoreTimer.h"

namespace vetora {
namespace {

constexpr int secondsPerDay = 86'400;
constexpr std::string_view withDaysId = "TIMER_FORMAT_WITH_DAYS";
constexpr std::string_view withoutDaysId = "TIMER_FORMAT_WITHOUT_DAYS";

using Seasonal::FillTimerFormat;
using Store::StoreTimer;

} // namespace

void TimedIds::OnCreated() {
    instance = this;
    ReadFormats();
}

void TimedIds::ReadFormats() {
    formatWithDays = LocaManager::GetString(withDaysId);
    formatWithoutDays = LocaManager::GetString(withoutDaysId);
}

void TimedIds::OnDestroyed() {
    // Clears the pointer only if it is still this object's, so a successor stays registered.
    if (instance.Get() == this)
        instance = nullptr;
}

TimedIds::IdType TimedIds::GetType(const std::string& id) const {
    if (const auto known = knownIds.find(id); known != knownIds.end())
        return known->second;
    IdType type = IdType::undef;
    // Holidays are asked first, so an id known to both sides counts as a holiday.
    if (SeasonManager::instance && SeasonManager::instance->IsHolidayId(id))
        type = IdType::holiday;
    else if (StoreTimer::instance && StoreTimer::instance->IsTimerId(id))
        type = IdType::store;
    knownIds.emplace(id, type);
    return type;
}

int TimedIds::GetTimeLeft(const std::string& id) const {
    switch (GetType(id)) {
    // The instance is tested again because the type may come from `knownIds`, which can outlast
    // the manager that recognised the id.
    case IdType::store: return StoreTimer::instance ? StoreTimer::instance->GetTimeLeft(id) : -1;
    case IdType::holiday: return SeasonManager::instance ? SeasonManager::instance->GetTimeLeft(id) : -1;
    default: return -1;
    }
}

int TimedIds::GetNextActivation(const std::string& id) const {
    switch (GetType(id)) {
    case IdType::store: return StoreTimer::instance ? StoreTimer::instance->GetNextActivation(id) : -1;
    case IdType::holiday: return SeasonManager::instance ? SeasonManager::instance->GetNextActivation(id) : -1;
    default: return -1;
    }
}

int TimedIds::GetNextActivationEnd(const std::string& id) const {
    switch (GetType(id)) {
    case IdType::store: return StoreTimer::instance ? StoreTimer::instance->GetNextDeactivationEnd(id) : -1;
    case IdType::holiday: return SeasonManager::instance ? SeasonManager::instance->GetNextDeactivation(id) : -1;
    default: return -1;
    }
}

std::string TimedIds::GetActivationPhaseName(const std::string& id) const {
    switch (GetType(id)) {
    case IdType::store: return StoreTimer::instance ? StoreTimer::instance->GetActivationPhaseName(id) : std::string();
    case IdType::holiday: return SeasonManager::CurrentHolidayName();
    default: return {};
    }
}

std::string TimedIds::Format(int leftTime) {
    // Read where it is first needed too: a countdown may be written before any timer exists.
    if (formatWithDays.empty() && formatWithoutDays.empty())
        ReadFormats();
    // The getters' -1 for an unknown id is shown as zero time.
    if (leftTime < 0)
        return FillTimerFormat(formatWithoutDays, 0, 0, 0);
    // 93784 seconds leave a rest of 7384, which gives 2 hours, 3 minutes and 4 seconds beside the
    // 1 day.
    const int rest = leftTime % secondsPerDay;
    const int hours = rest / 3600;
    const int minutes = rest % 3600 / 60;
    const int seconds = rest % 60;
    // Exactly 86400 already takes the form with days, as 1, 0, 0, 0; 86399 is still 23, 59, 59
    // without them.
    if (leftTime >= secondsPerDay)
        return FillTimerFormat(formatWithDays, leftTime / secondsPerDay, hours, minutes, seconds);
    return FillTimerFormat(formatWithoutDays, hours, minutes, seconds);
}

} // namespace vetora
