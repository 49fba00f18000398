#pragma once

#include "engine/animation/Ease.h"
#include "engine/base/TextForm.h"

#include <span>

namespace vetora {

/// What can be animated. Each is carried in a `Vec4`, whose unused components are 0.
enum class ValueKind { flag, whole, number, vector2, vector3, vector4, color };

int ComponentCount(ValueKind kind);
/// Throws `ParseError`.
Vec4 ParseValue(ValueKind kind, std::string_view text);

/// A value over the time from 0 to 1, given by keys. Before the first key and after the last it holds still.
class Curve {
public:
    struct Key {
        float time = 0;
        Vec4 value{};
        /// Of the way from the key before.
        Ease ease = Ease::linear;
    };

    Curve() = default;
    /// The keys must be in the order of their times.
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    /// Reads keys of the form `[time:]value[:ease]`. A time is a part of `length` or a percentage, and keys without
    /// one are spread evenly. Throws `ParseError`.
    static Curve Parse(std::span<const std::string_view> texts, ValueKind kind, float length, Ease ease);

    const std::vector<Key>& Keys() const { return keys; }
    /// 0 if there are no keys.
    Vec4 At(float time) const;
    float NumberAt(float time) const { return At(time).x; }

private:
    std::vector<Key> keys;
};

/// As a field, a curve of numbers with commas between its keys: "0,1,0" or "0:0,.2:1:out,1:0".
VETORA_TEXT_FORM(Curve, "Curve");

} // namespace vetora
