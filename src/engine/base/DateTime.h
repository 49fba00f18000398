#pragma once

#include "engine/base/TimeSpan.h"

#include <optional>

namespace vetora {

/// A reading of a wall clock, from the year 1 to 9999. It knows no time zone, and every day has 24 hours.
/// A date that does not exist, or arithmetic that leaves the range, throws `std::out_of_range`.
class DateTime {
public:
    /// The same as `Min`.
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime Min() { return {}; }
    static DateTime Max();
    /// Ticks of a `TimeSpan` since `Min`.
    static DateTime FromTicks(std::int64_t ticks);
    constexpr std::int64_t Ticks() const { return ticks; }
    /// The 64-bit form for storing: the ticks, below two flag bits that are written as zero and ignored when read.
    static DateTime FromBinary(std::int64_t binary);
    constexpr std::int64_t ToBinary() const { return ticks; }

    int Year() const;
    int Month() const;
    int Day() const;
    /// 1 on the first of January.
    int DayOfYear() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::ticksPerDay); }
    /// The start of this day.
    DateTime Midnight() const { return *this - TimeOfDay(); }

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    /// In `pattern`, yyyy, MM, dd, HH, mm, ss and fff stand for digits, and all else for itself.
    std::string Format(std::string_view pattern) const;
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    // clang-tidy 14 takes the defaulted comparison for a literal 0 standing for a pointer.
    auto operator<=>(const DateTime&) const = default; // NOLINT(modernize-use-nullptr)

private:
    std::int64_t ticks = 0;
};

/// ISO 8601: "2024-03-05T17:04:09.123". The time may be left out, and a zone after it is ignored.
VETORA_TEXT_FORM(DateTime, "dateTime");

} // namespace vetora
