#pragma once

#include "game/config/reading/Record.h"
#include "game/services/LargeNumber.h"

namespace Quillmere {

struct WarriorConfigData {
    std::string Id;
    int BaseDamage = 0;
    float DamageTime = 0; // Seconds between two hits.
    double DamageLevelMultiplier = 0;
    RECORD_FIELDS(Id, BaseDamage, DamageTime, DamageLevelMultiplier)
};

// How hard and how often warriors hit, before any card helps them. An unknown id is logged and does no damage.
class WarriorConfig {
public:
    static constexpr std::string_view WarriorId = "warrior";

    explicit WarriorConfig(const Json& document);

    LargeNumber GetWarriorDamage(std::string_view warriorId, int level) const;
    float GetWarriorDamageTime(std::string_view warriorId) const;

    OrderedMap<std::string, WarriorConfigData> Warriors;
};

} // namespace Quillmere
