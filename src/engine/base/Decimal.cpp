/*
 * Computes on whole numbers scaled by a power of ten, so 1.50 is 150 with 2 places. Sums, products
 * and quotients are formed in 128 bits and then pass through Fit, which rounds them back to at
 * most 18 digits. Sums and comparisons first bring both sides to the same number of places.
 */
#include "engine/base/Decimal.h"

#include "engine/base/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace vetora {
namespace {

// Any number of 18 digits fits a 64-bit integer, and the product of two fits 128 bits.
constexpr int mostDigits = 18;

} // namespace

Decimal::Wide Decimal::PowerOfTen(int exponent) {
    Wide power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

Decimal::Wide Decimal::DivideRounding(Wide dividend, Wide divisor) {
    const auto magnitude = [](Wide value) { return value < 0 ? -value : value; };
    const Wide quotient = dividend / divisor;
    // Compares twice the remainder with the divisor: 25 / 10 is a tie and stays at the even 2, 35
    // / 10 is a tie and goes from 3 to 4.
    const Wide excess = 2 * magnitude(dividend % divisor) - magnitude(divisor);
    if (excess < 0 || (excess == 0 && quotient % 2 == 0))
        return quotient;
    // The quotient may be 0, as for -7 / 10, so the direction comes from the signs of the
    // operands.
    return quotient + ((dividend < 0) == (divisor < 0) ? 1 : -1);
}

Decimal Decimal::Fit(Wide wideDigits, int widePlaces) {
    const Wide limit = PowerOfTen(mostDigits);
    // Gives up one more place at a time until the digits fit. Every attempt rounds the original
    // number, since rounding a rounded one could turn 0.149 into 0.2.
    for (int dropped = std::max(0, widePlaces - mostDigits); dropped <= widePlaces; ++dropped) {
        const Wide rounded = DivideRounding(wideDigits, PowerOfTen(dropped));
        if (rounded > -limit && rounded < limit)
            return {static_cast<std::int64_t>(rounded), widePlaces - dropped};
    }
    throw std::overflow_error("a decimal number is too large");
}

Decimal Decimal::Parse(std::string_view text) {
    std::string_view number = Trim(text);
    const bool negative = number.starts_with('-');
    number.remove_prefix(negative || number.starts_with('+') ? 1 : 0);

    const std::size_t point = std::min(number.find('.'), number.size());
    const std::string_view fraction = number.substr(std::min(point + 1, number.size()));
    const std::string allDigits = std::string(number.substr(0, point)).append(fraction);
    const auto value = ParseInt64(allDigits);
    // Refuses signs and further points inside the number, such as 1.2.3, whose fraction is 2.3.
    if (!value || allDigits.find_first_not_of("0123456789") != std::string::npos || *value >= PowerOfTen(mostDigits) ||
        fraction.size() > mostDigits)
        throw ParseError(text, "a decimal number of up to 18 digits");
    return {negative ? -*value : *value, static_cast<int>(fraction.size())};
}

std::string Decimal::ToString() const {
    // At least one digit stays before the point: 5 with 2 places is padded to 005 and prints as
    // 0.05.
    std::string text = fmt::format("{:0{}}", std::abs(digits), places + 1);
    if (places > 0)
        text.insert(text.end() - places, '.');
    return digits < 0 ? "-" + text : text;
}

Decimal Decimal::Round(int keptPlaces) const {
    const int kept = std::clamp(keptPlaces, 0, places);
    return Fit(DivideRounding(digits, PowerOfTen(places - kept)), kept);
}

int Decimal::ToInt() const {
    const Wide whole = digits / PowerOfTen(places);
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        throw std::overflow_error(fmt::format("{} does not fit an int", ToString()));
    return static_cast<int>(whole);
}

double Decimal::ToDouble() const {
    return static_cast<double>(digits) / static_cast<double>(PowerOfTen(places));
}

Decimal operator+(Decimal a, Decimal b) {
    const int places = std::max(a.places, b.places);
    return Decimal::Fit(a.DigitsWith(places) + b.DigitsWith(places), places);
}

Decimal operator*(Decimal a, Decimal b) {
    return Decimal::Fit(Decimal::Wide{a.digits} * b.digits, a.places + b.places);
}

Decimal operator/(Decimal a, Decimal b) {
    if (b.digits == 0)
        throw std::domain_error("a decimal number was divided by zero");
    const Decimal::Wide full = Decimal::PowerOfTen(mostDigits - 1);
    // Starting no lower than the difference in places keeps the exponent in DigitsWith from going
    // negative.
    int places = std::max(a.places - b.places, 0);
    Decimal::Wide dividend = a.DigitsWith(places + b.places);
    // Long division: bring down zeros until it comes out even or there is no room for another digit.
    while (dividend % b.digits != 0 && places < mostDigits && dividend / b.digits / full == 0) {
        // 1 / 8 grows to 1000 / 8 with 3 places, which is 0.125; 1 / 3 stops at 18 places.
        dividend *= 10;
        ++places;
    }
    return Decimal::Fit(Decimal::DivideRounding(dividend, b.digits), places);
}

std::weak_ordering operator<=>(Decimal a, Decimal b) {
    const int places = std::max(a.places, b.places);
    return a.DigitsWith(places) <=> b.DigitsWith(places);
}

Decimal TextForm<Decimal>::Parse(std::string_view text) {
    return Decimal::Parse(text);
}

std::string TextForm<Decimal>::Print(const Decimal& value) {
    return value.ToString();
}

} // namespace vetora
