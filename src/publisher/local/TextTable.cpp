/*
 * Gathers the keys and texts from the JSON files of a folder into one map, and answers a lookup by
 * filling in the placeholders of the text found there.
 */
#include "publisher/local/TextTable.h"

#include "engine/core/Resources.h"

namespace Publisher {
namespace {

// One pass over the text, so that a value which looks like a placeholder stays as it is.
std::string Substitute(std::string_view text, std::span<const std::string_view> values) {
    std::string result;
    while (!text.empty()) {
        // A character below '0' wraps round to a huge index, so the one comparison turns down
        // whatever is not a digit in range. With a single value "A", the text "{0}{1}" becomes
        // "A{1}".
        const bool isBraced = text.size() >= 3 && text[0] == '{' && text[2] == '}';
        const std::size_t index = isBraced ? static_cast<std::size_t>(text[1] - '0') : values.size();
        const bool isPlaceholder = index < values.size();
        result += isPlaceholder ? values[index] : text.substr(0, 1);
        text.remove_prefix(isPlaceholder ? 3 : 1);
    }
    return result;
}

} // namespace

TextTable::TextTable(std::string_view folder) {
    for (const std::string& path : Engine::Resources::List(folder, ".json"))
        Engine::Guarded("reading the texts", [&] { ReadFile(path); });
}

std::string TextTable::Get(std::string_view key, std::span<const std::string_view> values) {
    auto found = _texts.find(key);
    if (found == _texts.end()) {
        Engine::Log::Error("No text for the key \"{}\"", key);
        // Storing the key as its own text lets the next lookup succeed, which keeps the log to one
        // line.
        found = _texts.emplace(key, key).first;
    }
    return Substitute(found->second, values);
}

void TextTable::ReadFile(const std::string& path) {
    const Engine::Json file = Engine::Resources::LoadJson(path);
    // An existing entry is left alone by emplace, so the file that is listed first wins.
    for (const auto& [key, text] : file.Members())
        if (!_texts.emplace(key, text.AsText()).second)
            Engine::Log::Error("{}: another file has a text for this key", text.Place());
}

} // namespace Publisher
