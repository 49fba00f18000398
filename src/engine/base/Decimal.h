#pragma once

#include "engine/base/TextForm.h"

#include <compare>
#include <concepts>
#include <cstdint>

namespace vetora {

/// A base-10 number for prices, with 18 digits, of which up to 18 follow the point. It remembers its places, so 1.50
/// equals 1.5 but prints as "1.50". What needs more digits is rounded half to even; a whole part that does not fit
/// throws `std::overflow_error`, and a division by zero `std::domain_error`.
class Decimal {
public:
    constexpr Decimal() = default;
    constexpr Decimal(int whole) : digits(whole) {}
    /// A binary fraction is no price: parse a text instead.
    template <std::floating_point T>
    Decimal(T) = delete;

    /// Digits with an optional sign and point. Throws `ParseError`.
    static Decimal Parse(std::string_view text);
    std::string ToString() const;

    /// Half to even.
    Decimal Round(int keptPlaces = 0) const;
    /// Drops the fraction. Throws `std::overflow_error` if the rest is no int.
    int ToInt() const;
    double ToDouble() const;

    friend Decimal operator+(Decimal a, Decimal b);
    friend Decimal operator-(Decimal a, Decimal b) { return a + -b; }
    friend Decimal operator*(Decimal a, Decimal b);
    friend Decimal operator/(Decimal a, Decimal b);
    Decimal operator-() const { return {-digits, places}; }
    friend std::weak_ordering operator<=>(Decimal a, Decimal b);
    friend bool operator==(Decimal a, Decimal b) { return std::is_eq(a <=> b); }

private:
    __extension__ using Wide = __int128;

    constexpr Decimal(std::int64_t digits, int places) : digits(digits), places(places) {}

    static Wide PowerOfTen(int exponent);
    static Wide DivideRounding(Wide dividend, Wide divisor);
    /// The nearest number to `wideDigits` / 10^`widePlaces` that fits.
    static Decimal Fit(Wide wideDigits, int widePlaces);
    Wide DigitsWith(int morePlaces) const { return digits * PowerOfTen(morePlaces - places); }

    std::int64_t digits = 0;
    int places = 0;
};

VETORA_TEXT_FORM(Decimal, "decimal");

} // namespace vetora
