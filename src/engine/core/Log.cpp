/*
 * Filters a message, formats it once and passes it to the sinks kept in the context's log, or to
 * the console.
 */
#include "engine/core/Log.h"

#include "engine/core/Context.h"

#include <cstdio>

namespace Engine {

void Log::CurrentException(std::string_view where) {
    try {
        // Throws the current exception again to learn its type. Call this only while one is being
        // handled; otherwise the bare throw ends the program.
        throw;
    } catch (const std::exception& failure) {
        Error("{} (in {})", failure.what(), where);
    } catch (...) {
        Error("Unknown failure (in {})", where);
    }
}

void Log::SetFilter(LogLevel lowestLogged) {
    Context::Get<Log>()._filter = lowestLogged;
}

void Log::AddSink(Sink sink) {
    Context::Get<Log>()._sinks.push_back(std::move(sink));
}

void Log::PrintToConsole(LogLevel level, const std::string& message) {
    // Indexed by LogLevel, so the order must match.
    constexpr const char* Names[] = {"info", "warning", "error"};
    std::fprintf(stderr, "%s: %s\n", Names[static_cast<int>(level)], message.c_str());
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    const Log* log = Context::Find<Log>();
    // Without a log in the context, warnings and errors still reach the console.
    if (level < (log ? log->_filter : LogLevel::Warning))
        return;
    const std::string message = fmt::vformat(format, args);
    if (!log || log->_sinks.empty())
        return PrintToConsole(level, message);
    for (const Sink& sink : log->_sinks)
        sink(level, message);
}

} // namespace Engine
