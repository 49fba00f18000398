#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enumeration whose members know their names: `VETORA_ENUM(Season, spring, summer, autumn = 5);`.
/// Values are plain integers. A trailing underscore, for names that C++ reserves, is not part of the name.
#define VETORA_ENUM(Name, ...) VETORA_ENUM_WITH_(inline, Name, __VA_ARGS__)
/// The same inside a class.
#define VETORA_NESTED_ENUM(Name, ...) VETORA_ENUM_WITH_(friend, Name, __VA_ARGS__)

#define VETORA_ENUM_WITH_(linkage, Name, ...)                                                                          \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] linkage const ::vetora::EnumNames& EnumNamesOf(Name) {                                            \
        static const ::vetora::EnumNames names(#Name, #__VA_ARGS__);                                                   \
        return names;                                                                                                  \
    }                                                                                                                  \
    static_assert(true)

namespace vetora {

class EnumNames {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    /// `declaration` is the text between the enumeration's braces and must outlive this.
    EnumNames(std::string_view typeName, std::string_view declaration);

    std::string_view TypeName() const { return typeName; }
    const std::vector<Member>& Members() const { return members; }
    /// A value that no member has gives its number.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::string_view typeName;
    std::vector<Member> members;
};

template <class E>
concept NamedEnum = requires(E value) {
    EnumNamesOf(value);
};

template <NamedEnum E>
std::string NameOf(E value) {
    return EnumNamesOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumNamesOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member in the order of declaration, but not `COUNT`.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumNamesOf(E{}).Members())
        if (member.name != "COUNT")
            values.push_back(static_cast<E>(member.value));
    return values;
}

/// For tables that an enumeration indexes: `table.at(IndexOf(season))`.
template <NamedEnum E>
constexpr std::size_t IndexOf(E value) {
    return static_cast<std::size_t>(value);
}

} // namespace vetora
