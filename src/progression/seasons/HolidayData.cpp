/*
 * Turns a calendar row into concrete dates and tests a moment against them. Init must run first,
 * because it fixes `year`, `start` and `end`, which UpdateDate and the next-activation methods
 * then read. Fixed dates and Easter-relative ones share one path: Anchor gives the base day, and
 * GetStart and GetEnd shift it.
 */
#include "progression/seasons/HolidayData.h"

#include "device/Clock.h"
#include "engine/base/Log.h"
#include "platform/services/Date.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace vetora::Seasonal {
namespace {

/// The last Easter Sunday computed, which the rows of one year all ask for.
struct EasterCache {
    int year = 0;
    DateTime date;
};
EasterCache easterCache;

} // namespace

int WholeSeconds(TimeSpan span) {
    const std::int64_t seconds = span.Ticks() / TimeSpan::ticksPerSecond;
    // Clamped while still 64 bits wide, since spans such as TimeSpan::Min() do not fit an int.
    return static_cast<int>(
        std::clamp<std::int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void HolidayData::Init() {
    if (!enabled)
        return;
    year = Date::Now().Year();
    try {
        start = GetStart(year);
        end = GetEnd(year);
    } catch (const std::out_of_range&) {
        Log::Error("HolidayData: {} has no date {}-{} in {}", holidayId, month, day, year);
        enabled = false;
    }
}

DateTime HolidayData::Anchor(int forYear) const {
    return dateType == HolidayDateType::fixDate ? DateTime(forYear, month, day) : GetEasterSunday(forYear);
}

DateTime HolidayData::GetStart(int forYear) const {
    // A row without a date type gets the widest range here and in GetEnd, so it runs whenever it
    // is enabled.
    if (dateType != HolidayDateType::fixDate && dateType != HolidayDateType::relativToEaster)
        return DateTime::Min();
    return Anchor(forYear).AddDays(offset);
}

DateTime HolidayData::GetEnd(int forYear) const {
    if (dateType != HolidayDateType::fixDate && dateType != HolidayDateType::relativToEaster)
        return DateTime::Max();
    // With Easter on 20 April 2025, offset -2 and duration 4 give a start of 18 April and an end
    // of 22 April, 0:00.
    return Anchor(forYear).AddDays(offset + duration);
}

bool HolidayData::UpdateDate(DateTime time) {
    if (enabled && start <= time && time <= end) {
        timeElapsed = time - start;
        timeLeft = end - time;
        return true;
    }
    timeElapsed = timeLeft = TimeSpan::Min();
    return false;
}

DateTime HolidayData::GetNextActivation() const {
    // Once the holiday has begun this is already next year's start, while GetNextDeactivation
    // still gives the current end.
    return Date::Now() < start ? start : GetStart(year + 1);
}

DateTime HolidayData::GetNextDeactivation() const {
    return Date::Now() < end ? end : GetEnd(year + 1);
}

int HolidayData::GetNextActivationInSeconds() const {
    return WholeSeconds(GetNextActivation() - device::Clock::Get().Now());
}

int HolidayData::GetNextDeactivationInSeconds() const {
    return WholeSeconds(GetNextDeactivation() - device::Clock::Get().Now());
}

DateTime HolidayData::GetEasterSunday(int forYear) {
    if (easterCache.year == forYear)
        return easterCache.date;
    // The Gregorian computus, in integer arithmetic throughout.
    const int g = forYear % 19;
    const int c = forYear / 100;
    const int h = (c - c / 4 - (8 * c + 13) / 25 + 19 * g + 15) % 30;
    // Changes only h = 28 with g above 10, and h = 29, each lowered by one.
    const int i = h - (h / 28) * (1 - (h / 28) * (29 / (h + 1)) * ((21 - g) / 11));
    const int j = (forYear + forYear / 4 + i + 2 - c + c / 4) % 7;
    const int l = i - j;
    // For 2025: g = 11, h = i = 23, j = 0, l = 23, so month 4 and day 23 + 28 - 31 = 20.
    const int easterMonth = 3 + (l + 40) / 44;
    const int easterDay = l + 28 - 31 * (easterMonth / 4);
    easterCache = {forYear, DateTime(forYear, easterMonth, easterDay)};
    return easterCache.date;
}

} // namespace vetora::Seasonal
