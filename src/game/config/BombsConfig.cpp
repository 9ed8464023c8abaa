/*
 * Turns a bomb into damage by expressing its explosion as a number of warrior hits. The bomb's own
 * record gives the time and the level multiplier, while the length of one hit comes from the
 * shared WarriorConfig at the time of the call.
 */
#include "game/config/BombsConfig.h"

#include "game/config/WarriorConfig.h"
#include "game/config/reading/JsonHelper.h"
#include "game/config/reading/Tables.h"
#include "game/data/Data.h"

namespace Quillmere {

const BombLevelMultiplierData& BombConfigData::GetLevelDataForLevel(int level) const {
    return Tables::OrBlank(Tables::ForLevel(BombLevelMultipliersData, level, Id));
}

BombsConfig::BombsConfig(const Json& document) : Bombs(JsonHelper::FromJsonById<BombConfigData>(document)) {}

LargeNumber BombsConfig::GetBombDamage(std::string_view bombId, int level, LargeNumber warriorDamage) const {
    const BombConfigData* bomb = Tables::Lookup(Bombs, bombId, "bomb");
    if (!bomb)
        return 0;
    // With DamageTimer 3 and 0.5 per hit this is 6 hits; a multiplier of 2 and a hit of 10 then
    // give 120.
    const float hits =
        bomb->DamageTimer / Data::Configs().WarriorConfig->GetWarriorDamageTime(WarriorConfig::WarriorId);
    return warriorDamage * (bomb->GetLevelDataForLevel(level).DynamiteLvlMultiplier * hits);
}

} // namespace Quillmere
