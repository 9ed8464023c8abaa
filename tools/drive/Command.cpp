#include "drive/Command.h"

#include "engine/core/Text.h"

namespace Drive {

double Command::Number(std::size_t index) const {
    // Large enough for any time away, and small enough that no sum of them overflows the clock.
    constexpr double Limit = 1e12;
    const auto number = Engine::ParseNumber<double>(Arguments.at(index));
    if (!number || !(std::abs(*number) <= Limit))
        throw std::invalid_argument(fmt::format("\"{}\" is not a usable number", Arguments[index]));
    return *number;
}

int Command::Count(std::size_t index) const {
    const auto count = Engine::ParseNumber<int>(Arguments.at(index));
    if (!count || *count < 0)
        throw std::invalid_argument(fmt::format("\"{}\" is not a count", Arguments[index]));
    return *count;
}

} // namespace Drive
