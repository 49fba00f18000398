/*
 * Turns values into text and back, with one TextForm specialization for each type. Numbers are
 * parsed by the functions in Strings, whose empty optional becomes a ParseError that quotes the
 * text and says what was expected. Vectors are built from the same float parsing and printing.
 * Enum members are looked up in the EnumNames that the caller passes.
 */
#include "engine/base/TextForm.h"

#include "engine/base/Strings.h"

#include <fmt/core.h>

#include <cmath>

namespace vetora {
namespace {

template <class T>
T Expect(const std::optional<T>& value, std::string_view text, std::string_view expected) {
    if (!value)
        throw ParseError(text, expected);
    return *value;
}

template <class Real>
std::string PrintReal(Real value) {
    // fmt would spell these in lower case. from_chars ignores case here, so the spellings below
    // can be parsed again.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    // Without a precision, fmt prints the shortest decimal that reads back as the same value, so
    // 0.1F gives 0.1.
    return fmt::format("{}", value);
}

template <class Vec>
Vec ParseVector(std::string_view text) {
    const auto pieces = Split(text, ',');
    Vec vector{};
    for (int i = 0; i < Vec::length(); ++i) {
        // One number fills the whole vector: "2" as a Vec3 gives 2, 2, 2, since every index modulo
        // 1 is 0. "1,2" has neither one piece nor three and is refused.
        const bool fits = pieces.size() == 1 || pieces.size() == static_cast<std::size_t>(Vec::length());
        const auto number = fits ? ParseFloat(pieces[static_cast<std::size_t>(i) % pieces.size()]) : std::nullopt;
        // The error quotes the whole text, not just the piece that failed.
        if (!number)
            throw ParseError(text, fmt::format("a vector of {} numbers", Vec::length()));
        vector[i] = *number;
    }
    return vector;
}

template <class Vec>
std::string PrintVector(const Vec& vector) {
    std::string text = PrintReal(vector[0]);
    for (int i = 1; i < Vec::length(); ++i)
        text += "," + PrintReal(vector[i]);
    return text;
}

} // namespace

// Only the first 100 bytes are quoted, which keeps the message short for a long input.
ParseError::ParseError(std::string_view text, std::string_view expected)
    : std::runtime_error(fmt::format("\"{}\" is not {}", text.substr(0, 100), expected)) {}

bool TextForm<bool>::Parse(std::string_view text) {
    const std::string_view word = Trim(text);
    // Case counts, so "True" is refused. An unknown word throws instead of passing for false.
    if (word != "true" && word != "1" && word != "false" && word != "0")
        throw ParseError(text, "true or false");
    return word == "true" || word == "1";
}

std::string TextForm<bool>::Print(const bool& value) {
    return value ? "true" : "false";
}

int TextForm<int>::Parse(std::string_view text) {
    return Expect(ParseInt(text), text, "a whole number");
}

std::string TextForm<int>::Print(const int& value) {
    return std::to_string(value);
}

std::int64_t TextForm<std::int64_t>::Parse(std::string_view text) {
    return Expect(ParseInt64(text), text, "a whole number");
}

std::string TextForm<std::int64_t>::Print(const std::int64_t& value) {
    return std::to_string(value);
}

float TextForm<float>::Parse(std::string_view text) {
    return Expect(ParseFloat(text), text, "a number");
}

std::string TextForm<float>::Print(const float& value) {
    return PrintReal(value);
}

double TextForm<double>::Parse(std::string_view text) {
    return Expect(ParseDouble(text), text, "a number");
}

std::string TextForm<double>::Print(const double& value) {
    return PrintReal(value);
}

std::string TextForm<std::string>::Parse(std::string_view text) {
    // Not trimmed, unlike the other forms: white space is part of the value.
    return std::string(text);
}

std::string TextForm<std::string>::Print(const std::string& value) {
    return value;
}

Vec2 TextForm<Vec2>::Parse(std::string_view text) {
    return ParseVector<Vec2>(text);
}

std::string TextForm<Vec2>::Print(const Vec2& value) {
    return PrintVector(value);
}

Vec3 TextForm<Vec3>::Parse(std::string_view text) {
    return ParseVector<Vec3>(text);
}

std::string TextForm<Vec3>::Print(const Vec3& value) {
    return PrintVector(value);
}

Vec4 TextForm<Vec4>::Parse(std::string_view text) {
    return ParseVector<Vec4>(text);
}

std::string TextForm<Vec4>::Print(const Vec4& value) {
    return PrintVector(value);
}

Color TextForm<Color>::Parse(std::string_view text) {
    return Expect(Color::FromHex(text), text, "a colour such as #e8a55c");
}

std::string TextForm<Color>::Print(const Color& value) {
    // Clamping first keeps each channel to two digits: 1.5 prints as ff. 0.5 gives 127.5, which
    // rounds to the even 128 and prints as 80.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
}

int ParseEnumMember(const EnumNames& names, std::string_view text) {
    // The test asks whether a member was found, so one whose value is 0 still counts. White space
    // is trimmed for the lookup, but the error quotes the text as given.
    if (const auto value = names.ValueOf(Trim(text)))
        return *value;
    throw ParseError(text, fmt::format("a member of {}", names.TypeName()));
}

} // namespace vetora
