#pragma once

#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vetora {

/// A text that is no value of the type asked for.
class ParseError : public std::runtime_error {
public:
    ParseError(std::string_view text, std::string_view expected);
};

/// How a simple value is written in content and in records. Specialise it to make a type usable as a field:
/// `Name` names an item of a list in a record, and `Parse` throws `ParseError`.
template <class T>
struct TextForm;

#define VETORA_TEXT_FORM(Type, name)                                                                                   \
    template <>                                                                                                        \
    struct TextForm<Type> {                                                                                            \
        static std::string_view Name() { return name; }                                                                \
        static Type Parse(std::string_view text);                                                                      \
        static std::string Print(const Type& value);                                                                   \
    }

VETORA_TEXT_FORM(bool, "boolean");
VETORA_TEXT_FORM(int, "int");
VETORA_TEXT_FORM(std::int64_t, "long");
/// The shortest text that reads back the same; also "INF", "-INF" and "NaN".
VETORA_TEXT_FORM(float, "float");
VETORA_TEXT_FORM(double, "double");
VETORA_TEXT_FORM(std::string, "string");
/// "1,2,3"; a single number stands for all components.
VETORA_TEXT_FORM(Vec2, "Vector2");
VETORA_TEXT_FORM(Vec3, "Vector3");
VETORA_TEXT_FORM(Vec4, "Vector4");
VETORA_TEXT_FORM(Color, "Color");

int ParseEnumMember(const EnumNames& names, std::string_view text);

template <NamedEnum E>
struct TextForm<E> {
    static std::string_view Name() { return EnumNamesOf(E{}).TypeName(); }
    static E Parse(std::string_view text) { return static_cast<E>(ParseEnumMember(EnumNamesOf(E{}), text)); }
    static std::string Print(E value) { return NameOf(value); }
};

template <class T>
concept HasTextForm = requires(std::string_view text) {
    TextForm<T>::Parse(text);
};

} // namespace vetora
