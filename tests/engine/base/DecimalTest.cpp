/*
 * Checks that decimal arithmetic is exact, keeps trailing zeros, rounds halves to even, and throws
 * when a result or a text does not fit.
 */
#include "engine/base/Decimal.h"

#include <gtest/gtest.h>

namespace vetora {
namespace {

Decimal Of(const char* text) {
    return Decimal::Parse(text);
}

TEST(Decimal, IsExactKeepsItsPlacesAndRoundsHalfToEven) {
    // Results hold up to 18 digits. 200 / 3 is kept as 66.6666666666666667, and times 1.5 that
    // gives 100.00000000000000005, which rounds to 100 with 15 places.
    const std::pair<Decimal, const char*> results[] = {
        {Of("0.1") + Of("0.20"), "0.30"},
        {Of("0.99") - 1, "-0.01"},
        {Of("1.99") * 500 / 100 - Of("7.99"), "1.96"},
        {1 / Of("0.08"), "12.5"},
        {Decimal(-2) / 3, "-0.666666666666666667"},
        {Decimal(200) / 3 * Of("1.5"), "100.000000000000000"},
        {Of("2.5").Round(), "2"},
        {Of("-3.5").Round(), "-4"},
        {Of("2.501").Round(), "3"},
    };
    for (const auto& [result, text] : results)
        EXPECT_EQ(result.ToString(), text);
    // Places matter for printing but not for comparing.
    EXPECT_EQ(Of("1.50"), Of("1.5"));
    EXPECT_LT(Of("1.99"), 2);
    EXPECT_EQ(Of("-1.9").ToInt(), -1);
}

TEST(Decimal, ThrowsRatherThanBeWrong) {
    EXPECT_THROW(Decimal(1) / 0, std::domain_error);
    // The sum would need a nineteenth digit, as does the last text below.
    EXPECT_THROW(Of("999999999999999999") + 1, std::overflow_error);
    EXPECT_THROW(Of("3000000000").ToInt(), std::overflow_error);
    for (const char* text : {"", ".", "--1", "1.2.3", "1,5", "1e3", "1000000000000000000"})
        EXPECT_THROW(Of(text), ParseError) << text;
}

} // namespace
} // namespace vetora
