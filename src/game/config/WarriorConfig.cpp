/*
 * Keeps the warriors by id and works out from that table how much damage a hit does and how long
 * it takes.
 */
#include "game/config/WarriorConfig.h"

#include "game/config/reading/JsonHelper.h"
#include "game/config/reading/Tables.h"

namespace Quillmere {

WarriorConfig::WarriorConfig(const Json& document) : Warriors(JsonHelper::FromJsonById<WarriorConfigData>(document)) {}

LargeNumber WarriorConfig::GetWarriorDamage(std::string_view warriorId, int level) const {
    const WarriorConfigData* warrior = Tables::Lookup(Warriors, warriorId, "warrior");
    if (!warrior)
        return 0;
    // Level 1 does the base damage, and lower levels count as 1. With a base of 10 and a
    // multiplier of 2, level 3 gives 10 * 2^2 = 40.
    return Tables::Capped(warrior->BaseDamage * Tables::Power(warrior->DamageLevelMultiplier, std::max(level, 1) - 1));
}

float WarriorConfig::GetWarriorDamageTime(std::string_view warriorId) const {
    const WarriorConfigData* warrior = Tables::Lookup(Warriors, warriorId, "warrior");
    // Callers divide by it.
    return warrior ? warrior->DamageTime : 1;
}

} // namespace Quillmere
