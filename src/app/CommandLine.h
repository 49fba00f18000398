#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace vetora {

/// The caller answers it with the program's usage.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The arguments of the game or one of its tools.
class CommandLine {
public:
    /// `options` take a value and `flags` do not. Throws `UsageError` for anything else that starts with a dash.
    CommandLine(int argc, const char* const* argv, const std::vector<std::string>& options,
                const std::vector<std::string>& flags = {});

    bool Has(const std::string& name) const { return given.contains(name); }
    std::string Get(const std::string& name, const std::string& fallback = {}) const;
    int GetInt(const std::string& name, int fallback) const;
    /// The arguments that belong to no option.
    const std::vector<std::string>& Others() const { return others; }

private:
    std::map<std::string, std::string> given;
    std::vector<std::string> others;
};

} // namespace vetora
