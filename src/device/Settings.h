#pragma once

#include "engine/base/Service.h"

#include <map>
#include <string>
#include <string_view>

namespace vetora::device {

/// The addresses and keys of one deployment, which are no part of the program; see docs/device.md. Never log a value.
class Settings : public Service<Settings> {
public:
    /// Empty unless it was set.
    std::string Value(std::string_view name) const;
    void Set(std::string_view name, std::string_view value);

    /// Takes over the `name = value` lines of `text`. A line of another shape is skipped with a warning.
    void ReadText(std::string_view text);
    /// Takes over each variable `VETORA_SOME_NAME` as `some_name`.
    void ReadEnvironment();

private:
    std::map<std::string, std::string, std::less<>> values;
};

} // namespace vetora::device
