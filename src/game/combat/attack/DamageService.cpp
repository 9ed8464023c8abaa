/*
 * Works out a single hit in layers: the configured damage for id and level, then the percentage of
 * one card. An attacker with KillImmediatelyComponent bypasses both layers.
 */
#include "game/combat/attack/DamageService.h"

#include "engine/ecs/World.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/config/CardsConfig.h"
#include "game/config/WarriorConfig.h"
#include "game/data/Data.h"
#include "game/field/FieldService.h"

namespace Quillmere {

LargeNumber DamageService::GetWarriorEntityDamage(const World& world, Entity attacker) const {
    // Answered before the cards, so that no percentage is added to a number already at the top of
    // its range.
    if (KillImmediatelyEnabled(world, attacker))
        return std::numeric_limits<double>::max();
    const bool onTower = Service::FieldService().IsBuildingAtPosition(world.Get<PositionComponent>(attacker).Position);
    return GetWarriorDamage(world.Get<IdComponent>(attacker).Id, world.Get<LevelComponent>(attacker).Level, onTower);
}

LargeNumber DamageService::GetWarriorDamage(std::string_view id, int level, bool onTower) const {
    const LargeNumber base = GetBaseWarriorDamage(id, level);
    // One card applies at a time: the archer's on a building, the warrior's elsewhere.
    const std::optional<double> percent = Data::Configs().CardsConfig->GetUnlockedValue(
        onTower ? PerkCards::CardArcherDamageBoost : PerkCards::CardWarriorDamageBoost);
    // A base of 80 with 25 percent gives 80 + 80 * 0.25 = 100.
    return percent ? base + base * (*percent / 100) : base;
}

LargeNumber DamageService::GetBaseWarriorDamage(std::string_view id, int level) const {
    return Data::Configs().WarriorConfig->GetWarriorDamage(id, level);
}

bool DamageService::KillImmediatelyEnabled(const World& world, Entity attacker) const {
    return world.Has<KillImmediatelyComponent>(attacker);
}

} // namespace Quillmere
