#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Fields.h"
#include "progression/seasons/Holiday.h"

#include <optional>
#include <string>

namespace vetora::Seasonal {

/// One holiday of the calendar: a yearly date, or a day relative to Easter Sunday, and how many days it lasts. Its
/// dates belong to the year in which it was initialised.
struct HolidayData {
    /// Also its name, which the store records with what is bought during it.
    std::string holidayId;
    Holiday holidayType = Holiday::undef;
    bool enabled = true;
    HolidayDateType dateType = HolidayDateType::undef;
    int day = 1;
    int month = 1;
    /// Days added to the date it is counted from.
    int offset = 0;
    /// Days.
    int duration = 1;

    VETORA_RECORD(HolidayData, holidayId, holidayType, enabled, dateType, day, month, offset, duration)

    /// At local midnight. The end is the first moment after it, and still belongs to it.
    DateTime start;
    DateTime end;
    /// Set at each check; the smallest span while it does not run.
    TimeSpan timeLeft = TimeSpan::Min();
    TimeSpan timeElapsed = TimeSpan::Min();
    /// The year whose dates it holds.
    int year = 1;

    /// Computes this year's dates, if it is enabled.
    void Init();
    DateTime GetStart(int year) const;
    DateTime GetEnd(int year) const;
    /// Whether it runs at `time`, which also sets the two spans.
    bool UpdateDate(DateTime time);
    /// This year's dates while the frame's time lies before them, else next year's.
    DateTime GetNextActivation() const;
    DateTime GetNextDeactivation() const;
    /// From the device's clock as it is now; whole seconds.
    int GetNextActivationInSeconds() const;
    int GetNextDeactivationInSeconds() const;

    static DateTime GetEasterSunday(int year);

private:
    /// The date that `offset` counts from.
    DateTime Anchor(int forYear) const;
};

/// Whole seconds, cut towards zero and kept within an int.
int WholeSeconds(TimeSpan span);

} // namespace vetora::Seasonal
