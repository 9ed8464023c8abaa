/*
 * Runs an attack from the choice of its target to its last hit. Each attack is an entity of its
 * own that holds the warrior, the target and a timer. StartAttackSystem removes and creates these
 * entities, and DamageSystem advances their timers, takes the health and marks the attacks whose
 * target has none left. Explosions join at the damage step, and what becomes of an emptied target
 * is settled elsewhere, by its health alone.
 */
#include "game/combat/attack/AttackSystems.h"

#include "game/combat/attack/AttackService.h"
#include "game/combat/attack/DamageService.h"
#include "game/components/AnalyticsComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/InputComponents.h"
#include "game/config/BombsConfig.h"
#include "game/data/Data.h"
#include "game/field/drag/Places.h"

namespace Quillmere {
namespace {

bool IsOutOfPlace(const World& world, Entity unit) {
    return world.HasAny<DragStartComponent, TemporaryMovedComponent>(unit);
}

// Empty when the attack goes on. It does for as long as its warrior has any target at all.
std::string_view ReasonToStop(World& world, const AttackComponent& attack) {
    if (IsOutOfPlace(world, attack.AttackerEntity) || world.Has<DragStartComponent>(attack.TargetEntity))
        return "touch or temporary moved";
    if (!world.Has<AttackerComponent>(attack.AttackerEntity) ||
        !Service::AttackService().SelectAttackTarget(attack.AttackerEntity))
        return "missing target";
    // Only an order to this very warrior counts, and one for the target he already hits changes
    // nothing. Once the attack is gone, the ordered target ranks first in the new choice, provided
    // it is within his reach.
    const bool isRedirected =
        world.Filter<DragPriorityAttackComponent>().Any([&](const DragPriorityAttackComponent& order) {
            return order.AttackerEntity == attack.AttackerEntity && order.TargetEntity != attack.TargetEntity;
        });
    return isRedirected ? "other target selected" : "";
}

// A target that has fallen since it was chosen is skipped.
void DealDamage(World& world, Entity target, LargeNumber damage, std::string_view source) {
    auto* health = world.TryGet<HealthComponent>(target);
    if (!health || world.Has<DestroyedComponent>(target))
        return;
    // Each hit overwrites the source, so the record names whoever struck last.
    if (auto* record = world.TryGet<DamageAnalyticsComponent>(target))
        record->DamageSource = source;
    health->CurrentHealth -= damage;
}

void HandleSimpleAttacks(World& world) {
    for (auto [entity, attack] : world.Filter<AttackComponent>(Without<DestroyedComponent>)) {
        // Needs the warrior to be an attacker still; StartAttackSystem sees to that by destroying
        // the attacks of those who are not.
        const float timeout = world.Get<AttackerComponent>(attack.AttackerEntity).DamageTimeout;
        attack.DamageTimer += Time::Delta();
        if (attack.DamageTimer <= timeout)
            continue;
        // The rest is carried over so that the rhythm does not drift: with a timeout of 1, a timer
        // of 1.03 hits and goes on from 0.03. There is at most one hit per run, so after a long
        // frame the missed ones follow in the next frames.
        attack.DamageTimer -= timeout;
        DealDamage(world, attack.TargetEntity,
                   Service::WarriorDamage().GetWarriorEntityDamage(world, attack.AttackerEntity), "warrior");
    }
}

void HandleExplosions(World& world) {
    for (auto [entity, explosion] : world.Filter<DynamiteExplosionComponent>(Without<DestroyedComponent>)) {
        // DynamiteAnimationSystem sets this once it has given the bomb its effect.
        if (!explosion.Finished)
            continue;
        world.Add<DestroyedComponent>(entity);
        const Entity bomb = explosion.DynamiteEntity;
        const int level = world.Get<LevelComponent>(bomb).Level;
        // A bomb's damage is worked out from that of a warrior of the same level on the ground, so
        // the ground card strengthens bombs too.
        const LargeNumber damage = Data::Configs().BombsConfig->GetBombDamage(
            world.Get<IdComponent>(bomb).Id, level, Service::WarriorDamage().GetWarriorDamage("warrior", level, false));
        // Both lists run in step: a damage of 40 with a modifier of 0.5 takes 20. A target that is
        // listed twice is hit twice.
        for (std::size_t i = 0; i < explosion.TargetEntities.size(); ++i)
            DealDamage(world, explosion.TargetEntities[i], damage * explosion.DamageModifiers[i], "bomb");
        world.Add<DestroyedComponent>(bomb);
        Data::Battle().Empty.NeedSave = true;
    }
}

void CleanupAttacks(World& world) {
    for (auto [entity, attack] : world.Filter<AttackComponent>()) {
        const auto* health = world.TryGet<HealthComponent>(attack.TargetEntity);
        if (!health || health->CurrentHealth <= LargeNumber(0))
            world.Add<DestroyedComponent>(entity);
    }
}

} // namespace

void SelectAttackTargetSystem::Run(World& world) {
    for (auto [warrior, attacker, start, release] :
         world.Filter<AttackerComponent, DragStartComponent, DragEndComponent>()) {
        // Picking a warrior up and putting him back on his cell is no order.
        if (start.Position == release.Position)
            continue;
        for (const Entity occupant : Places::OccupantsOf(world, release.Position)) {
            if (world.Has<HealthComponent>(occupant)) {
                world.Create(DragPriorityAttackComponent{.TargetEntity = occupant, .AttackerEntity = warrior});
                return;
            }
        }
    }
}

// Stopping comes first, so that a warrior who loses his attack here can get the next one in the
// same run.
void StartAttackSystem::Run(World& world) {
    for (auto [entity, attack] : world.Filter<AttackComponent>()) {
        if (const std::string_view reason = ReasonToStop(world, attack); !reason.empty()) {
            Log::Info("Stop attack: {}", reason);
            world.Destroy(entity);
        }
    }
    for (const Entity warrior : world.Filter<AttackerComponent>().Entities()) {
        const auto isHis = [warrior](const AttackComponent& attack) { return attack.AttackerEntity == warrior; };
        // An attack that CleanupAttacks has only marked still counts as his, so he gets no second
        // one while that entity exists.
        if (IsOutOfPlace(world, warrior) || world.Has<DestroyedComponent>(warrior) ||
            world.Filter<AttackComponent>().Any(isHis))
            continue;
        if (const auto target = Service::AttackService().SelectAttackTarget(warrior))
            world.Create(AttackComponent{warrior, target->Entity, target->Position});
    }
}

void DamageSystem::Run(World& world) {
    HandleSimpleAttacks(world);
    HandleExplosions(world);
    // Runs after both kinds of damage, so that an attack also ends when a bomb has felled its
    // target.
    CleanupAttacks(world);
}

} // namespace Quillmere
