/*
 * Splits the lists that RECORD_FIELDS makes into names, and applies each mode's rules for unknown
 * keys and enumeration names.
 */
#include "game/config/reading/RecordReader.h"

#include "engine/core/Text.h"

namespace Quillmere {

std::string_view FieldNames::Next() {
    // The last name has no comma after it, so npos is cut down to the length. "Id, Level" gives
    // "Id", then "Level", then empty texts.
    const std::size_t end = std::min(_rest.find(','), _rest.size());
    const std::string_view name = Trim(_rest.substr(0, end));
    _rest.remove_prefix(std::min(end + 1, _rest.size()));
    return name;
}

bool FieldNames::Contains(std::string_view name) const {
    // Walks a copy, so the caller's position stays. Names already taken are not found, which is
    // why ReadFields checks the object before it takes the first.
    for (FieldNames names = *this; !names._rest.empty();)
        if (names.Next() == name)
            return true;
    return false;
}

void RecordReader::CheckObject(const Json& json, const FieldNames& names) const {
    if (!json.IsObject())
        json.Fail("expected an object");
    if (_mode != ReadMode::Asset)
        return;
    for (const auto& [key, member] : json.Members())
        if (!names.Contains(key))
            member.Fail(fmt::format("unknown field \"{}\"", key));
}

int RecordReader::ReadEnum(const Json& json, EnumNames names) const {
    // In Strict mode a name goes to the integer conversion and fails there as a value of the wrong
    // kind.
    return _mode != ReadMode::Strict && json.IsString() ? NumberOf(json.AsText(), names, json) : json.As<int>();
}

int RecordReader::NumberOf(std::string_view name, EnumNames names, const Json& place) {
    // An empty text would otherwise match the first number without a name.
    for (std::size_t number = 0; number < names.size(); ++number)
        if (!name.empty() && EqualsIgnoringCase(names[number], name))
            return static_cast<int>(number);
    place.Fail(fmt::format("\"{}\" is not one of {}", name, Trim(fmt::to_string(fmt::join(names, " ")))));
}

} // namespace Quillmere
