#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace Engine {
class JsonWriter;
}

namespace Drive {

// Times the frames of a profile.
class Stopwatch {
public:
    void Time(auto&& frame) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        _milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    // Adds {"median", "p99", "max"} under that name. Throws if nothing was timed.
    void Write(std::string_view name, Engine::JsonWriter& answer);

private:
    std::vector<double> _milliseconds;
};

} // namespace Drive
