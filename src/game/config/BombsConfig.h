#pragma once

#include "game/config/reading/Record.h"
#include "game/services/LargeNumber.h"

namespace Quillmere {

struct BombLevelMultiplierData {
    int Level = 0;
    double DynamiteLvlMultiplier = 0;
    RECORD_FIELDS(Level, DynamiteLvlMultiplier)
};

struct BombConfigData {
    std::string Id;
    float DamageTimer = 0; // An explosion is worth this many seconds of a warrior's hits.
    std::vector<BombLevelMultiplierData> BombLevelMultipliersData;
    RECORD_FIELDS(Id, DamageTimer, BombLevelMultipliersData)

    const BombLevelMultiplierData& GetLevelDataForLevel(int level) const;
};

// The damage of dynamite, which is measured in the hits of a warrior. An unknown id is logged and does no damage.
class BombsConfig {
public:
    explicit BombsConfig(const Json& document);

    // `warriorDamage` is one hit of a warrior of the bomb's level on the ground, his card's boost included.
    LargeNumber GetBombDamage(std::string_view bombId, int level, LargeNumber warriorDamage) const;

    OrderedMap<std::string, BombConfigData> Bombs;
};

} // namespace Quillmere
