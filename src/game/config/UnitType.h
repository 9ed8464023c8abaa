#pragma once

#include "game/config/reading/Record.h"

namespace Quillmere {

// The kinds of unit that the player drags about: dynamite, the warrior and the princess.
enum class UnitType { Dynamite = 2, Shapeshifter = 3, Baffer = 4 };
EnumNames NamesOf(UnitType);
// By name or by number.
void FromJson(const Json& json, UnitType& type);

} // namespace Quillmere
