/*
 * Keeps texts in a map for lookup and their ids in a list for order. Both change together, so each
 * id stands in the list once.
 */
#include "platform/loca/table/LocaGroup.h"

#include <stdexcept>

namespace vetora::QuorvaneTools {

const std::string* LocaGroup::Find(std::string_view id) const {
    const auto found = entries.find(id);
    return found == entries.end() ? nullptr : &found->second;
}

void LocaGroup::Add(std::string id, std::string value) {
    // The map gets a copy of the id, which is still needed for the message and the list. A
    // duplicate throws before the list is touched.
    if (!entries.emplace(id, std::move(value)).second)
        throw std::runtime_error("the loca entry " + group + "." + id + " occurs twice");
    ids.push_back(std::move(id));
}

void LocaGroup::Set(std::string_view id, std::string_view value) {
    const std::string key(id);
    if (value.empty()) {
        entries.erase(key);
        std::erase(ids, key);
    } else if (entries.insert_or_assign(key, value).second) {
        // Only a new id is appended; a changed text keeps its place, and one removed and set again
        // moves to the end.
        ids.push_back(key);
    }
}

} // namespace vetora::QuorvaneTools
