/*
 * Pairs the names in a macro's stringified member list with the addresses and types of the
 * members, and finds them by name.
 */
#include "engine/base/Fields.h"

#include "engine/base/Strings.h"

#include <algorithm>

namespace vetora {

const Field* FieldList::Find(std::string_view name) const {
    // The first match wins, so a component's own field hides its base's of the same name.
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

void FieldList::AddNext(std::string_view& names, const FieldType& type, void* value) {
    const std::size_t comma = std::min(names.find(','), names.size());
    std::string_view name = Trim(names.substr(0, comma));
    // Each call consumes one name, so calls must follow the order of the values; the last leaves
    // the text empty.
    names.remove_prefix(std::min(comma + 1, names.size()));
    if (name.ends_with('_'))
        name.remove_suffix(1);
    fields.push_back({name, &type, value});
}

std::string ListTypeName(const FieldType& itemType) {
    const std::string item = itemType.Name();
    return "ArrayOf" + ToUpper(item.substr(0, 1)) + item.substr(1);
}

Flag TextForm<Flag>::Parse(std::string_view text) {
    return TextForm<bool>::Parse(text);
}

std::string TextForm<Flag>::Print(const Flag& value) {
    return TextForm<bool>::Print(value.value);
}

} // namespace vetora
