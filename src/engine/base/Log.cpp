/*
 * Formats lines and hands them to the newest sink, or to standard error if there is none. The
 * sinks form a chain through `outer`, whose head is a plain pointer that owns nothing.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace vetora {
namespace {

Log::Sink* newestSink = nullptr;
bool informationShown = false;

} // namespace

Log::Sink::Sink(Handler handler) : handler(std::move(handler)), outer(newestSink) {
    newestSink = this;
}

Log::Sink::~Sink() {
    newestSink = outer;
}

void Log::Write(LogLevel level, std::string_view text) {
    if (newestSink)
        newestSink->handler(level, text);
    else
        Print(level, text);
}

void Log::Print(LogLevel level, std::string_view text) {
    // The filter sits here and not in Write, so a sink receives information lines whatever this
    // flag says.
    if (level == LogLevel::information && !informationShown)
        return;
    const char* prefix = level == LogLevel::error ? "error: " : level == LogLevel::warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

void Log::ShowInformation(bool show) {
    informationShown = show;
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

} // namespace vetora
