#pragma once

#include "engine/core/Log.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace Testing {

// Collects logged errors. One that the test has not taken by its end fails the test.
class ErrorLog {
public:
    ~ErrorLog() { EXPECT_THAT(_errors, testing::IsEmpty()) << "Errors were logged"; }

    Engine::Log::Sink Sink() {
        return [this](Engine::LogLevel level, const std::string& message) {
            if (level == Engine::LogLevel::Error)
                _errors.push_back(message);
        };
    }

    std::vector<std::string> Take() { return std::exchange(_errors, {}); }

private:
    std::vector<std::string> _errors;
};

} // namespace Testing
