#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// The application's log, for the frame thread only. Messages below the filter are not even formatted; the others go
// to every sink, or to the standard error stream when there is none.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    template <class... Args>
    static void Info(fmt::format_string<const Args&...> format, const Args&... args) {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<const Args&...> format, const Args&... args) {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<const Args&...> format, const Args&... args) {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    // Logs the exception that is being handled as an error.
    static void CurrentException(std::string_view where);

    static void SetFilter(LogLevel lowestLogged);
    static void AddSink(Sink sink);
    static void PrintToConsole(LogLevel level, const std::string& message);

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);

    LogLevel _filter = LogLevel::Warning;
    std::vector<Sink> _sinks;
};

// Runs one system, listener or callback so that its failure is logged and the rest of the frame still runs.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (...) {
        Log::CurrentException(where);
    }
}

} // namespace Engine
