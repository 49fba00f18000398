#pragma once

#include "engine/base/TextForm.h"

#include <compare>
#include <cstdint>
#include <limits>

namespace vetora {

/// A signed length of time in ticks of 100 nanoseconds. Whatever leaves its range throws `std::out_of_range`.
class TimeSpan {
public:
    static constexpr std::int64_t ticksPerMillisecond = 10'000;
    static constexpr std::int64_t ticksPerSecond = ticksPerMillisecond * 1000;
    static constexpr std::int64_t ticksPerMinute = ticksPerSecond * 60;
    static constexpr std::int64_t ticksPerHour = ticksPerMinute * 60;
    static constexpr std::int64_t ticksPerDay = ticksPerHour * 24;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }
    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan Min() { return TimeSpan(std::numeric_limits<std::int64_t>::min()); }
    static constexpr TimeSpan Max() { return TimeSpan(std::numeric_limits<std::int64_t>::max()); }

    constexpr std::int64_t Ticks() const { return ticks; }

    /// The parts as a countdown shows them, each with the sign of the whole.
    constexpr int Days() const { return static_cast<int>(ticks / ticksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / ticksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / ticksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / ticksPerSecond % 60); }

    constexpr double TotalDays() const { return static_cast<double>(ticks) / ticksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks) / ticksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) / ticksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / ticksPerSecond; }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return Zero() - *this; }
    // clang-tidy 14 takes the defaulted comparison for a literal 0 standing for a pointer.
    auto operator<=>(const TimeSpan&) const = default; // NOLINT(modernize-use-nullptr)

private:
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    std::int64_t ticks = 0;
};

/// Numbers with the units d, h, m and s, in this order: "3d", "1h30m", "-0.5s".
VETORA_TEXT_FORM(TimeSpan, "duration");

} // namespace vetora
