/*
 * Collects log messages through a sink of its own, dropping the oldest line at capacity.
 */
#include "engine/core/LogHistory.h"

#include "engine/core/Context.h"

namespace Engine {

LogHistory& LogHistory::Current() {
    return Context::Get<LogHistory>();
}

LogHistory::LogHistory() {
    // The sink stays in the log, so it holds a weak handle and does nothing once the history is
    // gone.
    Log::AddSink([history = Handle<LogHistory>(this)](LogLevel level, const std::string& message) {
        if (history)
            history->Add(level, message);
    });
}

void LogHistory::Add(LogLevel level, const std::string& message) {
    if (_lines.size() == Capacity)
        _lines.pop_front();
    _lines.push_back({level, message});
    ++_total;
}

} // namespace Engine
