#pragma once

#include "engine/core/Binary.h"

#include <string>
#include <string_view>

namespace Testing {

// "03 616263" gives four bytes; blanks are only for the reader.
inline Engine::Bytes FromHex(std::string_view text) {
    std::string digits(text);
    std::erase(digits, ' ');
    Engine::Bytes bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(at, 2), nullptr, 16)));
    return bytes;
}

} // namespace Testing
