/*
 * Collects named values from text and from the environment in one map. Both readers go through
 * `Set`, where a later value replaces an earlier one, so the source read last wins.
 */
#include "device/Settings.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <unistd.h>

namespace vetora::device {

std::string Settings::Value(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

void Settings::Set(std::string_view name, std::string_view value) {
    values.insert_or_assign(std::string(name), std::string(value));
}

void Settings::ReadText(std::string_view text) {
    int number = 0;
    for (const std::string_view rawLine : Split(text, '\n')) {
        // Counts blank lines and comments too, so that the warning matches the line in the text.
        ++number;
        const std::string_view line = Trim(rawLine);
        if (line.empty() || line.starts_with('#'))
            continue;
        // Splits at the first "=", so a value may contain more of them: "key = a=b" gives "a=b".
        if (const std::size_t equals = line.find('='); equals != std::string_view::npos)
            Set(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
        else
            Log::Warning("Settings: line {} is not of the form \"name = value\"", number);
    }
}

void Settings::ReadEnvironment() {
    constexpr std::string_view prefix = "VETORA_";
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable = *entry;
        const std::size_t equals = variable.find('=');
        // "VETORA_SOME_NAME=x" is stored as "some_name" with "x". Unlike in `ReadText`, spaces
        // around the value are kept.
        if (variable.starts_with(prefix) && equals != std::string_view::npos)
            Set(ToLower(variable.substr(prefix.size(), equals - prefix.size())), variable.substr(equals + 1));
    }
}

} // namespace vetora::device
