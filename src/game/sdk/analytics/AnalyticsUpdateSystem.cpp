/*
 * Recounts the attackers of each target from the AttackComponent entities and turns their joint
 * damage into a time to kill. SendKillEvent reads the result, so its figures are those of the last
 * run before the report.
 */
#include "game/sdk/analytics/AnalyticsUpdateSystem.h"

#include "game/combat/attack/DamageService.h"
#include "game/components/AnalyticsComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/UnitComponents.h"

namespace Quillmere {
namespace {

// Gives the warrior's damage per second.
double CountAttacker(const World& world, Entity warrior, DamageAnalyticsComponent& statistics) {
    // An archer is a warrior whose form is off the ground; one without a form is not counted as an
    // archer.
    const auto* form = world.TryGet<ShapeshifterComponent>(warrior);
    ++statistics.AttackersCount;
    statistics.ArchersCount += form && !form->OnGround;
    statistics.Buffed += world.Has<BaffedEntityComponent>(warrior);
    statistics.WarriorsLevels[warrior.Number] = world.Get<LevelComponent>(warrior).Level;
    return Service::WarriorDamage().GetWarriorEntityDamage(world, warrior).Value() /
           world.Get<AttackerComponent>(warrior).DamageTimeout;
}

} // namespace

void AnalyticsUpdateSystem::Run(World& world) {
    const auto attacks = world.Filter<AttackComponent>();
    for (auto [target, statistics] : world.Filter<DamageAnalyticsComponent>()) {
        statistics.AttackersCount = statistics.ArchersCount = statistics.Buffed = 0;
        double damagePerSecond = 0;
        for (auto [entity, attack] : attacks)
            if (attack.TargetEntity == target && world.IsAlive(attack.AttackerEntity))
                damagePerSecond += CountAttacker(world, attack.AttackerEntity, statistics);
        // The division needs a positive damage, so a target without attackers gets 0. With 100
        // full health and 30 damage per second the result is 3.
        const auto* health = damagePerSecond > 0 ? world.TryGet<HealthComponent>(target) : nullptr;
        statistics.SecondToKill = health ? std::floor(health->MaxHealth.Value() / damagePerSecond) : 0;
    }
}

} // namespace Quillmere
