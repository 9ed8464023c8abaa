/*
 * Turns a unit's name or number from an asset into its UnitType.
 */
#include "game/config/UnitType.h"

#include "game/config/reading/RecordReader.h"

namespace Quillmere {

EnumNames NamesOf(UnitType) {
    // The index is the enumerator's number, so two blanks stand before Dynamite at 2.
    static constexpr std::string_view Names[] = {"", "", "Dynamite", "Shapeshifter", "Baffer"};
    return Names;
}

void FromJson(const Json& json, UnitType& type) {
    RecordReader(ReadMode::Asset).Read(json, type);
}

} // namespace Quillmere
