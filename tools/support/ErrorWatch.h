#pragma once

#include "engine/base/Log.h"

namespace vetora {

/// Lets the log through, and remembers whether it held an error.
class ErrorWatch {
public:
    bool SawError() const { return sawError; }

private:
    bool sawError = false;
    Log::Sink sink{[this](LogLevel level, std::string_view text) {
        sawError = sawError || level == LogLevel::error;
        Log::Print(level, text);
    }};
};

} // namespace vetora
