#pragma once

#include "engine/core/Text.h"

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Publisher {

// The texts of one language, gathered from all the JSON files of a folder. Each file is a flat object of keys and
// texts, and a text may hold the placeholders "{0}" to "{4}".
class TextTable {
public:
    // A malformed file and a key that stands in two files are logged; all the other texts are still there.
    explicit TextTable(std::string_view folder);

    // A key without a text is logged once, and from then on is its own text.
    std::string Get(std::string_view key, std::span<const std::string_view> values = {});

private:
    void ReadFile(const std::string& path);

    std::unordered_map<std::string, std::string, Engine::TextHash, std::equal_to<>> _texts;
};

} // namespace Publisher
