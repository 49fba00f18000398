/*
 * Keeps typed values in a map and tracks in `changed` whether they differ from what was last
 * stored, so that `Save` calls `Store` only when needed.
 */
#include "device/Preferences.h"

#include "engine/base/Log.h"

namespace vetora::device {

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto found = values.find(key);
    // `get_if` gives null for the other type, where `get` would throw.
    const int* value = found == values.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    const std::string* value = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    const auto [entry, added] = values.try_emplace(std::string(key));
    // A new entry starts as the int 0, so setting a new key to 0 would go unnoticed without
    // `added`.
    changed = changed || added || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0)
        changed = true;
}

void Preferences::DeleteAll() {
    values.clear();
    changed = true;
}

void Preferences::Save() {
    if (!changed)
        return;
    LogExceptions("Preferences.Save()", [this] {
        Store();
        // Reached only if `Store` did not throw; otherwise the flag stays set for the next call.
        changed = false;
    });
}

} // namespace vetora::device
