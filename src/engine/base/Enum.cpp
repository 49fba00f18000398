/*
 * Splits the stringified member list of an enumeration into names and values, following the
 * numbering rules of C++, and looks members up in either direction.
 */
#include "engine/base/Enum.h"

#include "engine/base/Strings.h"

#include <algorithm>

namespace vetora {

EnumNames::EnumNames(std::string_view typeName, std::string_view declaration) : typeName(typeName) {
    int value = 0;
    for (const std::string_view member : Split(declaration, ',')) {
        const auto sides = Split(member, '=');
        std::string_view name = Trim(sides.front());
        if (name.empty())
            continue;
        if (name.ends_with('_'))
            name.remove_suffix(1);
        if (sides.size() > 1)
            value = ParseInt(sides.back()).value();
        // Counts on from the last value: spring, autumn = 5, winter gives 0, 5 and 6.
        members.push_back({name, value++});
    }
}

std::string EnumNames::NameOf(int value) const {
    // Of members with equal values, the first declared gives the name.
    const auto found = std::ranges::find(members, value, &Member::value);
    return found == members.end() ? std::to_string(value) : std::string(found->name);
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? std::nullopt : std::optional(found->value);
}

} // namespace vetora
