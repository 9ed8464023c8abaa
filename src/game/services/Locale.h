#pragma once

#include <fmt/format.h>

#include <array>
#include <string>
#include <string_view>

namespace Quillmere::Locale {

using Values = std::array<std::string, 5>;

std::string Fill(std::string_view key, const Values& values);

// The text of a key in the player's language, with up to five texts or numbers in its placeholders.
template <class... Value>
std::string GetLocalisedString(std::string_view key, const Value&... values) {
    return Fill(key, {fmt::to_string(values)...});
}

} // namespace Quillmere::Locale
