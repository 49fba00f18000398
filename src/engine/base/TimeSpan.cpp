/*
 * Converts between seconds, text with units and a signed 64-bit count of ticks, and throws for
 * what does not fit. Parsing adds up its units as seconds and ends in the same rounding conversion
 * as FromSeconds, while sums and differences stay in whole ticks.
 */
#include "engine/base/TimeSpan.h"

#include "engine/base/Strings.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace vetora {
namespace {

[[noreturn]] void ThrowTooLong() {
    throw std::out_of_range("a time span is too long");
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double ticks = seconds * ticksPerSecond;
    // Written as a negated less-than so that NaN, which fails the comparison, throws too. llround
    // then gets only values that fit 64 bits.
    if (!(std::abs(ticks) < 0x1p63))
        ThrowTooLong();
    return TimeSpan(std::llround(ticks));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan sum;
    if (__builtin_add_overflow(ticks, other.ticks, &sum.ticks))
        ThrowTooLong();
    return sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    TimeSpan difference;
    if (__builtin_sub_overflow(ticks, other.ticks, &difference.ticks))
        ThrowTooLong();
    return difference;
}

TimeSpan TextForm<TimeSpan>::Parse(std::string_view text) {
    constexpr std::array<std::pair<char, double>, 4> units{{{'d', 86400}, {'h', 3600}, {'m', 60}, {'s', 1}}};
    constexpr double mostSeconds = 9e11;

    std::string_view rest = Trim(text);
    const bool negative = rest.starts_with('-');
    rest.remove_prefix(negative ? 1 : 0);
    bool valid = !rest.empty();
    double seconds = 0;
    for (const auto& [letter, length] : units) {
        const std::size_t end = rest.find(letter);
        if (end == std::string_view::npos)
            continue;
        // An unreadable number becomes -1 and fails the next check. Each unit cuts the text up to
        // its letter, so "1d12h" gives 86400 + 43200 = 129600 seconds, while in "3m1d" the search
        // for d comes first and meets the unreadable "3m1".
        const double count = ParseDouble(rest.substr(0, end)).value_or(-1);
        valid = valid && count >= 0;
        seconds += count * length;
        rest.remove_prefix(end + 1);
    }
    if (!valid || !rest.empty() || seconds > mostSeconds)
        throw ParseError(text, "a time span such as 1d12h or 30s");
    return TimeSpan::FromSeconds(negative ? -seconds : seconds);
}

std::string TextForm<TimeSpan>::Print(const TimeSpan& value) {
    return fmt::format("{}s", value.TotalSeconds());
}

} // namespace vetora
