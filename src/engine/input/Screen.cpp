/*
 * Turns text into a screen size and refuses anything but two sides within fixed limits.
 */
#include "engine/input/Screen.h"

#include "engine/core/Text.h"

#include <fmt/format.h>

namespace Engine {

Vector2Int Screen::ParseSize(std::string_view text) {
    constexpr int Smallest = 16;
    constexpr int Largest = 8192;
    std::vector<int> sides;
    // A side that cannot be read becomes 0, which the lower limit then refuses: "540xabc" gives
    // 540 and 0.
    for (const std::string& side : Split(text, 'x'))
        sides.push_back(ParseNumber<int>(side).value_or(0));
    if (sides.size() != 2 || std::ranges::min(sides) < Smallest || std::ranges::max(sides) > Largest)
        throw std::invalid_argument(fmt::format("\"{}\" is not a screen size such as 540x960", text));
    return {sides[0], sides[1]};
}

} // namespace Engine
