/*
 * Keeps named values in a vector and writes them as JSON. Each AddParam overload ends in the one
 * that takes a Value, which looks the key up through FindEntry; ToJson hands the map to
 * JsonWriter, which descends through nested maps and lists.
 */
#include "platform/tracking/Params.h"

#include "platform/tracking/Settings.h"

#include <nlohmann/json.hpp>

namespace vetora::BalsorGames::Tracking {
namespace {

using Json = nlohmann::ordered_json;

struct JsonWriter {
    Json operator()(const auto& simple) const { return simple; }

    Json operator()(const Params::Map& map) const {
        Json object = Json::object();
        for (const auto& [key, value] : map)
            object[key] = std::visit(*this, value);
        return object;
    }

    Json operator()(const Params::List& list) const {
        Json array = Json::array();
        for (const Params& item : list)
            array.push_back((*this)(item.AsDictionary()));
        return array;
    }
};

auto FindEntry(auto& map, const char* key) {
    // Tested first, because a string_view may not be built from a null pointer.
    if (!key)
        throw std::invalid_argument("Key can not be null.");
    return std::ranges::find(map, std::string_view(key), &Params::Entry::key);
}

} // namespace

Params& Params::AddParam(const char* key, Value value) {
    if (const auto entry = FindEntry(params, key); entry != params.end())
        entry->value = std::move(value);
    else
        params.push_back({key, std::move(value)});
    return *this;
}

// The nested map is copied, so later additions to the argument do not show up here.
Params& Params::AddParam(const char* key, const Params& value) {
    return AddParam(key, Value(value.params));
}

Params& Params::AddParam(const char* key, DateTime value) {
    return AddParam(key, value.Format(Settings::EVENT_TIMESTAMP_FORMAT));
}

// The pointer leads into the vector, so adding a new key can invalidate it.
const Params::Value* Params::GetParam(const char* key) const {
    const auto entry = FindEntry(params, key);
    return entry == params.end() ? nullptr : &entry->value;
}

std::string Params::ToJson() const {
    // A device may describe itself in bytes that are no UTF-8.
    return JsonWriter()(params).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace vetora::BalsorGames::Tracking
