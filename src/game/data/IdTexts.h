#pragma once

#include "engine/core/Text.h"
#include "game/data/Observable.h"

// The texts in which the state of cards and offers is stored: "id;id;" for a list and "id:number;id:number;" for a map.
namespace Quillmere::IdTexts {

std::vector<std::string> ReadList(std::string_view text);
std::string WriteList(const std::vector<std::string>& ids);

// A damaged entry is logged and skipped.
template <class Number>
OrderedMap<std::string, Number> ReadMap(std::string_view text) {
    OrderedMap<std::string, Number> map;
    for (const std::string& entry : ReadList(text)) {
        const std::vector<std::string> pieces = Split(entry, ':');
        const std::optional<Number> number = pieces.size() > 1 ? ParseNumber<Number>(pieces[1]) : std::nullopt;
        if (number && !pieces[0].empty())
            map[pieces[0]] = *number;
        else
            Log::Error("The stored entry \"{}\" is damaged and is skipped", entry);
    }
    return map;
}

// "id:1;" sets a flag; any other value, "01" or " 1" among them, clears it. An entry without a value is logged and
// skipped.
OrderedMap<std::string, bool> ReadFlags(std::string_view text);

template <class Value>
std::string WriteMap(const OrderedMap<std::string, Value>& map) {
    std::string text;
    for (const auto& [id, value] : map) {
        if constexpr (std::is_integral_v<Value>)
            text += fmt::format("{}:{:d};", id, value);
        else
            text += fmt::format("{}:{:d};", id, value.Value());
    }
    return text;
}

} // namespace Quillmere::IdTexts
