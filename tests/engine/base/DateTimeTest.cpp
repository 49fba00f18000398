/*
 * Checks calendar arithmetic, the limits of dates and spans, and their text forms. Results outside
 * the range must throw rather than wrap, and text must be refused unless it matches the form
 * exactly.
 */
#include "engine/base/DateTime.h"

#include <gtest/gtest.h>

namespace vetora {
namespace {

TEST(DateTime, FollowsTheCalendarAndThrowsBeyondIt) {
    // 2024 is a leap year, so 25 hours pass through 29 February and end at midnight on 1 March.
    EXPECT_EQ(DateTime(2024, 2, 28, 23).AddHours(25), DateTime(2024, 3, 1));
    EXPECT_EQ(DateTime(2024, 12, 31, 23).DayOfYear(), 366);
    EXPECT_EQ(DateTime::FromBinary(0), DateTime(1, 1, 1));
    // A century is a leap year only if 400 divides it.
    EXPECT_THROW(DateTime(2100, 2, 29), std::out_of_range);
    // 257 would turn into month 1 if it were cut to a byte before the check.
    EXPECT_THROW(DateTime(2024, 257, 1), std::out_of_range);
    EXPECT_THROW(DateTime::Min().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime::Max() + TimeSpan::Max(), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromDays(1e30), std::out_of_range);
}

TEST(DateTime, ReadsAndWritesText) {
    using Form = TextForm<DateTime>;
    const DateTime time = DateTime(2024, 3, 5, 17, 4, 9).AddSeconds(.12);
    EXPECT_EQ(time.Format("dd/MM/yyyy HH:mm:ss.fff"), "05/03/2024 17:04:09.120");
    // The offset is ignored and the clock time kept as written. Digits after the seventh decimal
    // are dropped.
    EXPECT_EQ(Form::Parse("2024-03-05T17:04:09.120000001+01:00"), time);
    for (const char* text : {"0001-01-01T00:00:00", "9999-12-31T23:59:59.9999999"})
        EXPECT_EQ(Form::Print(Form::Parse(text)), text);
    for (const char* text : {"", "2023-02-29", "2024-03-05T24:00:00", "2024-03-05T17:04:09.", "2024-+3-05"})
        EXPECT_THROW(Form::Parse(text), ParseError) << text;
}

TEST(TimeSpan, ReadsUnitsAndSplitsIntoParts) {
    const TimeSpan span = TextForm<TimeSpan>::Parse("-1d2h3m4.5s");
    // The leading minus applies to all parts, and Seconds() leaves out the half.
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(-1, -2, -3, -4));
    EXPECT_EQ(TextForm<TimeSpan>::Parse(TextForm<TimeSpan>::Print(span)), span);
    // A number needs a unit, a unit needs a number, and larger units come first.
    for (const char* text : {"", "5", "h", "1s1h", "1e30d"})
        EXPECT_THROW(TextForm<TimeSpan>::Parse(text), ParseError) << text;
}

} // namespace
} // namespace vetora
