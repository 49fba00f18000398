#pragma once

#include "engine/base/Log.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace vetora {

/// The fuzzer's bytes as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Bad input is logged on every run; the fuzzer is faster without that noise, and it reports crashes on its own.
inline void SilenceLog() {
    static const Log::Sink quiet([](LogLevel /*level*/, std::string_view /*text*/) {});
}

/// A broken promise of the code under test: libFuzzer and the replay both take an abort as a finding.
inline void Require(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace vetora
