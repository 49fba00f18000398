#pragma once

#include "engine/base/Service.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace vetora::device {

/// Small values by key that outlive the run. A change is seen at once, and stored by the next `Save`; the device also
/// saves on pause and quit. By itself this class keeps them only in memory.
class Preferences : public Service<Preferences> {
public:
    virtual ~Preferences() = default;

    bool HasKey(std::string_view key) const { return values.contains(key); }
    /// A key that is missing or holds the other type gives `fallback`.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Stores all changes or none. A failure is logged, and the next call tries again.
    void Save();

protected:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Throws if the values could not be stored.
    virtual void Store() {}

    Values values;

private:
    void Set(std::string_view key, Value value);

    bool changed = false;
};

} // namespace vetora::device
