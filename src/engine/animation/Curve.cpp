/*
 * Reads values and curves from text and evaluates curves over a time from 0 to 1. Parsing turns
 * every time into a share of the length and refuses keys that are out of order, because `At`
 * relies on the order to find the two keys around a time. A curve used as a field goes through the
 * same parser.
 */
#include "engine/animation/Curve.h"

#include "engine/base/Strings.h"
#include "engine/content/Node.h"

#include <fmt/core.h>

#include <cmath>

namespace vetora {
namespace {

Vec4 ParseAnyValue(ValueKind kind, std::string_view text) {
    switch (kind) {
    case ValueKind::flag: return {TextForm<bool>::Parse(text) ? 1 : 0, 0, 0, 0};
    // Whole numbers are read with their fraction, which stays in the curve.
    case ValueKind::whole:
    case ValueKind::number: return {TextForm<float>::Parse(text), 0, 0, 0};
    case ValueKind::vector2: return {TextForm<Vec2>::Parse(text), 0, 0};
    case ValueKind::vector3: return {TextForm<Vec3>::Parse(text), 0};
    case ValueKind::vector4: return TextForm<Vec4>::Parse(text);
    case ValueKind::color: break;
    }
    const Color color = TextForm<Color>::Parse(text);
    return {color.r, color.g, color.b, color.a};
}

// "50%" is 0.5 for any length, while "0.5" in a length of 2 is 0.25.
float ParseTime(std::string_view text, float length) {
    if (text.ends_with('%'))
        return TextForm<float>::Parse(text.substr(0, text.size() - 1)) / 100;
    return TextForm<float>::Parse(text) / length;
}

} // namespace

int ComponentCount(ValueKind kind) {
    switch (kind) {
    case ValueKind::vector2: return 2;
    case ValueKind::vector3: return 3;
    case ValueKind::vector4:
    case ValueKind::color: return 4;
    default: return 1;
    }
}

Vec4 ParseValue(ValueKind kind, std::string_view text) {
    const Vec4 value = ParseAnyValue(kind, text);
    // One NaN or infinity spoils the sum, and opposite infinities add up to NaN, so a single test
    // covers all four components.
    if (!std::isfinite(value.x + value.y + value.z + value.w))
        throw ParseError(text, "a finite value");
    return value;
}

Curve Curve::Parse(std::span<const std::string_view> texts, ValueKind kind, float length, Ease ease) {
    std::vector<Key> keys;
    for (const std::string_view text : texts) {
        auto pieces = Split(text, ':');
        Key key{.ease = ease};
        // A lone piece is always the value. "1:out" is a value with an ease, and "0.5:1:out" has a
        // time as well.
        if (const auto ownEase = ParseEnum<Ease>(pieces.back()); ownEase && pieces.size() > 1) {
            key.ease = *ownEase;
            pieces.pop_back();
        }
        // An unknown ease is not taken off above, so "0.5:1:abc" still has three pieces and ends
        // here.
        if (pieces.size() > 2)
            throw ParseError(text, "a key of the form time:value:ease with a known ease");
        // Overrides even an ease given in the key, so a flag has no values between off and on.
        if (kind == ValueKind::flag)
            key.ease = Ease::step;
        key.value = ParseValue(kind, pieces.back());
        // Without a time, the key's place in the whole list counts: three such keys lie at 0, 0.5
        // and 1. The division cannot be by 0, since a second key means at least two texts. After a
        // first key at 0.8, the second of three would get 0.5 and be refused below.
        if (pieces.size() == 2)
            key.time = ParseTime(pieces.front(), length);
        else if (!keys.empty())
            key.time = static_cast<float>(keys.size()) / static_cast<float>(texts.size() - 1);

        // Two keys may share a time, which makes a jump. A time that is NaN fails both comparisons
        // and is refused.
        const bool inOrder = key.time >= (keys.empty() ? 0 : keys.back().time) && key.time <= 1;
        if (!inOrder)
            throw ParseError(text, "a key between the one before it and the end");
        keys.push_back(key);
    }
    return Curve(std::move(keys));
}

Vec4 Curve::At(float time) const {
    if (keys.empty())
        return {};
    std::size_t next = 0;
    // Stops at the first key that is later than `time`, so of several keys at the same time the
    // last one counts.
    while (next < keys.size() && keys[next].time <= time)
        ++next;
    if (next == 0)
        return keys.front().value;
    if (next == keys.size())
        return keys.back().value;
    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    // The divisor is above 0, because `from` is not later than `time` and `to` is. From 0 to 10
    // with the ease `in`, half the time gives a quarter of the way, 2.5.
    return from.value + (to.value - from.value) * Eased(to.ease, (time - from.time) / (to.time - from.time));
}

Curve TextForm<Curve>::Parse(std::string_view text) {
    return Curve::Parse(SplitItems(text), ValueKind::number, 1, Ease::linear);
}

std::string TextForm<Curve>::Print(const Curve& value) {
    std::string text;
    // Time and ease are always written out, so that reading the text back needs neither even
    // spreading nor a default ease.
    for (const Curve::Key& key : value.Keys())
        text += fmt::format("{}{}:{}:{}", text.empty() ? "" : ",", key.time, key.value.x, NameOf(key.ease));
    return text;
}

} // namespace vetora
