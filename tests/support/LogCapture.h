#pragma once

#include "engine/base/Log.h"

#include <string>
#include <vector>

namespace vetora {

/// Collects the log while it lives. Without one, any logged error fails the running test.
class LogCapture {
public:
    std::vector<std::string> information;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    Log::Sink sink{[this](LogLevel level, std::string_view text) {
        (level == LogLevel::error ? errors : level == LogLevel::warning ? warnings : information).emplace_back(text);
    }};
};

} // namespace vetora
