/*
 * Sorts the measured frame times and writes three of them as a summary.
 */
#include "drive/Stopwatch.h"

#include "engine/core/JsonWriter.h"

#include <algorithm>
#include <stdexcept>

namespace Drive {

void Stopwatch::Write(std::string_view name, Engine::JsonWriter& answer) {
    if (_milliseconds.empty())
        throw std::invalid_argument("a profile needs at least one frame");
    std::sort(_milliseconds.begin(), _milliseconds.end());
    const auto percentile = [&](std::size_t percent) {
        // Rounds the index down: of 10 times, the median is at 9 * 50 / 100 = 4, p99 at 8 and the
        // maximum at 9.
        return _milliseconds[(_milliseconds.size() - 1) * percent / 100];
    };
    answer.Key(name).BeginObject();
    answer.Field("median", percentile(50)).Field("p99", percentile(99)).Field("max", percentile(100)).EndObject();
}

} // namespace Drive
