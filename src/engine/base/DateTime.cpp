/*
 * Converts between a count of ticks since the start of year 1 and calendar fields or text.
 * Calendar fields go through TicksOf, which refuses what does not exist, and tick counts through
 * FromTicks, which refuses what leaves the range. Format and ParseExact walk a pattern with the
 * same placeholder table, and the ISO text form is built on both.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>

namespace vetora {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days firstDay = chrono::year(1) / 1 / 1;
constexpr std::int64_t endTicks =
    (chrono::sys_days(chrono::year(10000) / 1 / 1) - firstDay).count() * TimeSpan::ticksPerDay;

// The order is shared with Numbers: TicksOf unpacks it, and the constructor and Format fill it, by
// position.
constexpr std::array<std::string_view, 7> placeholders{"yyyy", "MM", "dd", "HH", "mm", "ss", "fff"};
/// One number for each placeholder.
using Numbers = std::array<int, placeholders.size()>;

constexpr std::string_view isoDate = "yyyy-MM-dd";
constexpr std::string_view isoDateAndTime = "yyyy-MM-ddTHH:mm:ss";

std::optional<std::size_t> LeadingPlaceholder(std::string_view pattern) {
    for (std::size_t i = 0; i < placeholders.size(); ++i)
        if (pattern.starts_with(placeholders[i]))
            return i;
    return std::nullopt;
}

bool IsBetween(int value, int low, int high) {
    return value >= low && value <= high;
}

bool IsDigit(char c) {
    return IsBetween(c, '0', '9');
}

// Milliseconds go unchecked, since the constructor passes 0 and ParseExact reads exactly three
// digits.
std::optional<std::int64_t> TicksOf(const Numbers& numbers) {
    const auto [year, month, day, hour, minute, second, millisecond] = numbers;
    const auto date = chrono::year(year) / month / day;
    // The ints are checked themselves because chrono keeps a month or day in a byte, where 257
    // could turn into a valid 1. What ok() adds is the length of the month, so 30 February fails.
    if (!IsBetween(year, 1, 9999) || !IsBetween(month, 1, 12) || !IsBetween(day, 1, 31) || !date.ok() ||
        !IsBetween(hour, 0, 23) || !IsBetween(minute, 0, 59) || !IsBetween(second, 0, 59))
        return std::nullopt;
    return (chrono::sys_days(date) - firstDay).count() * TimeSpan::ticksPerDay + hour * TimeSpan::ticksPerHour +
           minute * TimeSpan::ticksPerMinute + second * TimeSpan::ticksPerSecond +
           millisecond * TimeSpan::ticksPerMillisecond;
}

chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return firstDay + chrono::days(ticks / TimeSpan::ticksPerDay);
}

/// Removes ".123" from the front of `text`, if that is there.
TimeSpan TakeFraction(std::string_view& text) {
    if (text.size() < 2 || text[0] != '.' || !IsDigit(text[1]))
        return {};
    std::int64_t ticks = 0;
    // Each digit is worth a tenth of the one before. Once the weight reaches 0, further digits are
    // consumed but add nothing, so the fraction is cut off, not rounded.
    std::int64_t weight = TimeSpan::ticksPerSecond;
    for (text.remove_prefix(1); !text.empty() && IsDigit(text.front()); text.remove_prefix(1)) {
        weight /= 10;
        ticks += (text.front() - '0') * weight;
    }
    return TimeSpan::FromTicks(ticks);
}

// An offset has the shape of a time of day, so ParseExact checks it: +05:30 passes, +25:00 does
// not.
bool IsZone(std::string_view text) {
    return text == "Z" || DateTime::ParseExact(text, "+HH:mm") || DateTime::ParseExact(text, "-HH:mm");
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto found = TicksOf({year, month, day, hour, minute, second, 0});
    if (!found)
        throw std::out_of_range(
            fmt::format("there is no {}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second));
    ticks = *found;
}

DateTime DateTime::Max() {
    return FromTicks(endTicks - 1);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks >= endTicks)
        throw std::out_of_range("a date lies outside the years 1 to 9999");
    DateTime time;
    time.ticks = ticks;
    return time;
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    // The mask keeps the low 62 bits; FromTicks still refuses a count beyond the year 9999.
    return FromTicks(binary & ((std::int64_t{1} << 62) - 1));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).day()));
}

int DateTime::DayOfYear() const {
    // 1 March 2024 lies 60 days after 1 January, which makes it day 61.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

std::string DateTime::Format(std::string_view pattern) const {
    const auto millisecond = static_cast<int>(ticks / TimeSpan::ticksPerMillisecond % 1000);
    const Numbers numbers{Year(), Month(), Day(), Hour(), Minute(), Second(), millisecond};
    std::string text;
    while (!pattern.empty()) {
        const auto placeholder = LeadingPlaceholder(pattern);
        const std::size_t width = placeholder ? placeholders[*placeholder].size() : 1;
        // Numbers are padded to the placeholder's width, so March under MM gives 03; a character
        // outside any placeholder is copied alone.
        text += placeholder ? fmt::format("{:0{}}", numbers[*placeholder], width) : std::string(1, pattern.front());
        pattern.remove_prefix(width);
    }
    return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    // Each placeholder takes exactly its own width, so equal lengths keep text and pattern aligned
    // and the pieces within bounds.
    if (text.size() != pattern.size())
        return std::nullopt;
    // Parts the pattern leaves out fall back to midnight on 1 January of year 1; a month or day of
    // 0 would be refused.
    Numbers numbers{1, 1, 1};
    for (std::size_t at = 0; at < text.size();) {
        const auto placeholder = LeadingPlaceholder(pattern.substr(at));
        const std::string_view piece = text.substr(at, placeholder ? placeholders[*placeholder].size() : 1);
        if (placeholder && std::ranges::all_of(piece, IsDigit))
            numbers[*placeholder] = ParseInt(piece).value_or(0);
        else if (placeholder || piece.front() != pattern[at])
            return std::nullopt;
        at += piece.size();
    }
    const auto found = TicksOf(numbers);
    return found ? std::optional(FromTicks(*found)) : std::nullopt;
}

DateTime DateTime::operator+(TimeSpan span) const {
    return FromTicks((TimeSpan::FromTicks(ticks) + span).Ticks());
}

DateTime DateTime::operator-(TimeSpan span) const {
    return FromTicks((TimeSpan::FromTicks(ticks) - span).Ticks());
}

DateTime TextForm<DateTime>::Parse(std::string_view text) {
    std::string_view rest = Trim(text);
    if (const auto day = DateTime::ParseExact(rest, isoDate))
        return *day;
    if (const auto time = DateTime::ParseExact(rest.substr(0, isoDateAndTime.size()), isoDateAndTime)) {
        rest.remove_prefix(isoDateAndTime.size());
        const TimeSpan fraction = TakeFraction(rest);
        // Anything else left over falls through to the error.
        if (rest.empty() || IsZone(rest))
            return *time + fraction;
    }
    throw ParseError(text, "a date and time such as 2024-03-05T17:04:09");
}

std::string TextForm<DateTime>::Print(const DateTime& value) {
    std::string text = value.Format(isoDateAndTime);
    if (const std::int64_t fraction = value.Ticks() % TimeSpan::ticksPerSecond) {
        // Padding to seven digits keeps leading zeros: 500,000 ticks become .0500000, then .05
        // once the trailing zeros go.
        text += fmt::format(".{:07}", fraction);
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

} // namespace vetora
