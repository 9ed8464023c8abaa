#pragma once

#include "game/services/Prelude.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Json;
}

// Lists the fields that a record takes from JSON. Each field's name is its key, and its initial value is its default.
// RecordReader.h does the reading.
#define RECORD_FIELDS(...)                                                                                             \
    void VisitFields(auto&& visit) {                                                                                   \
        visit(#__VA_ARGS__, __VA_ARGS__);                                                                              \
    }

namespace Quillmere {

// What `NamesOf(Enum)` gives for an enumeration that documents may spell out: each value's name at its number, and an
// empty text at a number without a name.
using EnumNames = std::span<const std::string_view>;

// The name of a value, or its number when it has none.
template <class Enum>
std::string NameOf(Enum value) {
    const EnumNames names = NamesOf(value);
    const auto number = static_cast<std::size_t>(value);
    const bool isNamed = number < names.size() && !names[number].empty();
    return isNamed ? std::string(names[number]) : std::to_string(static_cast<int>(value));
}

} // namespace Quillmere
