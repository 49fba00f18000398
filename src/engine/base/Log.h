#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace vetora {

enum class LogLevel { information, warning, error };

/// Lines go to the newest living `Log::Sink`, or else to standard error. Main thread only.
class Log {
public:
    /// Takes over the log for as long as it lives. Sinks must die in the reverse order of their making.
    class Sink {
    public:
        using Handler = std::function<void(LogLevel, std::string_view)>;

        explicit Sink(Handler handler);
        ~Sink();
        Sink(const Sink&) = delete;
        Sink& operator=(const Sink&) = delete;

    private:
        friend class Log;
        Handler handler;
        Sink* outer;
    };

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, const Args&... args) {
        WriteFormatted(LogLevel::information, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, const Args&... args) {
        WriteFormatted(LogLevel::warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, const Args&... args) {
        WriteFormatted(LogLevel::error, format, fmt::make_format_args(args...));
    }

    static void Write(LogLevel level, std::string_view text);
    /// Writes to standard error, past any sink. Information is left out unless it was asked for.
    static void Print(LogLevel level, std::string_view text);
    static void ShowInformation(bool show);

private:
    static void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// Runs `work`; an exception is logged as an error under the name `what` and goes no further.
template <class Work>
void LogExceptions(std::string_view what, Work&& work) {
    try {
        work();
    } catch (const std::exception& exception) {
        Log::Error("{}: exception: {}", what, exception.what());
    }
}

} // namespace vetora
