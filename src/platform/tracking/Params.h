#pragma once

#include "engine/base/DateTime.h"

#include <variant>
#include <vector>

namespace vetora::BalsorGames::Tracking {

/// Named values in the order in which they were first added.
class Params {
public:
    struct Entry;
    using Map = std::vector<Entry>;
    using List = std::vector<Params>;
    using Value = std::variant<std::nullptr_t, std::string, std::int64_t, Map, List>;

    /// A key that is already there keeps its place. A null key throws `std::invalid_argument`.
    Params& AddParam(const char* key, Value value);
    Params& AddParam(const char* key, const Params& value);
    Params& AddParam(const char* key, DateTime value);
    /// None if the key is missing.
    const Value* GetParam(const char* key) const;
    const Map& AsDictionary() const { return params; }

    std::string ToJson() const;

private:
    Map params;
};

struct Params::Entry {
    std::string key;
    Value value;
};

} // namespace vetora::BalsorGames::Tracking
