#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"

#include <deque>
#include <string>

namespace Engine {

// The latest messages of the log, for a console to show. Nothing is kept until it is started or first asked for.
class LogHistory : public Tracked {
public:
    struct Line {
        LogLevel Level = LogLevel::Info;
        std::string Text;
    };

    static constexpr std::size_t Capacity = 100;

    static void Start() { Current(); }
    static LogHistory& Current();

    LogHistory();

    // Oldest first.
    const std::deque<Line>& Lines() const { return _lines; }
    // How many messages have come, including those that have been dropped since.
    std::size_t Total() const { return _total; }

private:
    void Add(LogLevel level, const std::string& message);

    std::deque<Line> _lines;
    std::size_t _total = 0;
};

} // namespace Engine
