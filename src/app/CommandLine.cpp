/*
 * Sorts the arguments into values by option name and loose arguments, and hands the values out as
 * text or whole numbers.
 */
#include "app/CommandLine.h"

#include "engine/base/Strings.h"

#include <algorithm>

namespace vetora {

CommandLine::CommandLine(int argc, const char* const* argv, const std::vector<std::string>& options,
                         const std::vector<std::string>& flags) {
    // A value is taken as it stands: after --data-dir, even --help is stored as the folder. A
    // repeated option keeps its last value.
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (!argument.starts_with('-'))
            others.push_back(argument);
        else if (std::ranges::find(flags, argument) != flags.end())
            given[argument] = "";
        else if (std::ranges::find(options, argument) == options.end())
            throw UsageError("unknown option " + argument);
        else if (++i == argc)
            throw UsageError(argument + " needs a value");
        else
            given[argument] = argv[i];
    }
}

std::string CommandLine::Get(const std::string& name, const std::string& fallback) const {
    return Has(name) ? given.at(name) : fallback;
}

int CommandLine::GetInt(const std::string& name, int fallback) const {
    // The fallback is wrapped like a parsed number, so a fallback of 0 passes the test below.
    const auto number = Has(name) ? ParseInt(given.at(name)) : fallback;
    if (!number)
        throw UsageError(name + " needs a whole number");
    return *number;
}

} // namespace vetora
