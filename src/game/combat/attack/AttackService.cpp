/*
 * Decides whom a warrior hits and reckons with the damage that follows from it. SelectAttackTarget
 * walks the cells of his attack mask, drops occupants that cannot be attacked and keeps the one
 * with the lowest rank. DealDamageOver repeats that choice until a warrior's damage is used up,
 * writing to the same health that the choice reads.
 */
#include "game/combat/attack/AttackService.h"

#include "game/combat/attack/DamageService.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/economy/TimeService.h"
#include "game/field/FieldService.h"
#include "game/field/drag/Places.h"
#include "game/level/BattleWorld.h"

namespace Quillmere {
namespace {

bool CanBeAttacked(const World& world, Entity entity, Vector2Int cell) {
    const auto* health = world.TryGet<HealthComponent>(entity);
    return health && health->CurrentHealth != 0.0 && !world.HasAny<DestroyedComponent, DefeatedComponent>(entity) &&
           Places::IsOpen(cell);
}

// The lower the rank, the sooner a target is chosen.
using Rank = std::tuple<bool, bool, std::int64_t, double>;

Rank RankOf(World& world, Entity target) {
    const auto isFor = [target](const DragPriorityAttackComponent& order) { return order.TargetEntity == target; };
    // The empty tuple starts with false and the other two start with true, so an ordered target
    // comes before them.
    if (world.Filter<DragPriorityAttackComponent>().Any(isFor))
        return {};
    // The level is negated so that the higher one ranks lower: priority 3 gives -3 and beats
    // priority 1 with -1. Among equal priorities the lower unit level wins.
    if (const auto* priority = world.TryGet<PriorityAttackComponent>(target))
        return {true, false, -std::int64_t{priority->PriorityLevel}, world.Get<LevelComponent>(target).Level};
    return {true, true, 0, world.Get<HealthComponent>(target).CurrentHealth.Value()};
}

} // namespace

std::optional<AttackTarget> AttackService::SelectAttackTarget(Entity attacker) const {
    World& world = BattleWorld();
    const auto& map = world.GetFirst<OccupiedMapComponent>();
    const Vector2Int from = world.Get<PositionComponent>(attacker).Position;
    std::optional<AttackTarget> best;
    for (const Vector2Int offset : world.Get<AttackAreaComponent>(attacker).AttackMask) {
        const Vector2Int cell = from + offset;
        // Only a strictly lower rank replaces the best so far, so on a tie the earlier cell of the
        // mask stays.
        for (const Entity occupant : map.OccupantsOf(cell))
            if (CanBeAttacked(world, occupant, cell) && Service::FieldService().IsOnField(cell) &&
                (!best || RankOf(world, occupant) < RankOf(world, best->Entity)))
                best = {occupant, cell};
    }
    return best;
}

std::string AttackService::GetLeftToDestroyTime(World& world, Entity attacked) const {
    double damagePerSecond = 0;
    for (auto [entity, attack] : world.Filter<AttackComponent>())
        if (const auto* attacker = world.TryGet<AttackerComponent>(attack.AttackerEntity);
            attacker && attack.TargetEntity == attacked)
            damagePerSecond += Service::WarriorDamage().GetWarriorEntityDamage(world, attack.AttackerEntity).Value() /
                               attacker->DamageTimeout;
    // Written as a negation so that a sum that is not a number gives the empty text as well.
    if (!(damagePerSecond > 0))
        return "";
    // Two warriors with 10 damage every 2 seconds and 6 every 1.5 make 5 + 4 = 9 per second; a
    // health of 45 then gives 45 / 9 + 1 = 6 seconds.
    return Service::TimeService().SecondsToString(
        world.Get<HealthComponent>(attacked).CurrentHealth.Value() / damagePerSecond + 1);
}

int AttackService::DealDamageOver(double seconds) const {
    World& world = BattleWorld();
    int emptied = 0;
    for (auto [warrior, attacker] : world.Filter<AttackerComponent>()) {
        const int hits =
            attacker.DamageTimeout > 0 ? Saturate(static_cast<float>(seconds) / attacker.DamageTimeout) : 0;
        LargeNumber budget = Service::WarriorDamage().GetWarriorEntityDamage(world, warrior) * hits;
        // Damage left over from one target goes on to the next. A budget of 40 empties a target
        // with 25 health and takes the other 15 from the next one. Each round either spends the
        // budget or brings a health to 0, which CanBeAttacked then refuses, so the same target is
        // not chosen again.
        while (budget > LargeNumber(0)) {
            const auto target = SelectAttackTarget(warrior);
            if (!target)
                break;
            LargeNumber& health = world.Get<HealthComponent>(target->Entity).CurrentHealth;
            const LargeNumber taken = budget < health ? budget : health;
            health -= taken;
            budget -= taken;
            emptied += health <= LargeNumber(0) ? 1 : 0;
        }
    }
    return emptied;
}

} // namespace Quillmere
