/*
 * Carries the state of the battle over to the figures that stand for it. Hits, running attacks and
 * defeats become animator parameters, while other systems here turn warriors, move objects and
 * stir the enemies. AttackAnimationComponent and DeathAnimationComponent record what an animator
 * has already been told, so that a pose or a death is set once and not in each frame. The end of a
 * death also matters to the game: it swaps DefeatedComponent for DestroyedComponent, on which
 * other systems act.
 */
#include "game/combat/animation/UnitAnimationSystems.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/InputComponents.h"
#include "game/components/SessionComponents.h"
#include "game/components/TutorialComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/level/spawned/SpawnedObject.h"
#include "game/services/Timer.h"

#include <set>

namespace Quillmere {
namespace {

Animator* AnimatorOf(const World& world, Entity entity) {
    const auto* look = world.TryGet<AnimatorComponent>(entity);
    return look ? look->Animator.Get() : nullptr;
}

// Of several, the last counts.
const AttackComponent* AttackOf(World& world, Entity attacker) {
    const AttackComponent* found = nullptr;
    for (auto [entity, attack] : world.Filter<AttackComponent>())
        if (attack.AttackerEntity == attacker)
            found = &attack;
    return found;
}

void ShowHits(World& world) {
    // The event names only the warrior, so the target is found through the attack he is running
    // now. If that attack ended before the impact, nobody flinches.
    for (auto [event, hit] : world.Filter<WarriorHitEventComponent>())
        for (auto [entity, attack] : world.Filter<AttackComponent>())
            if (attack.AttackerEntity == hit.WarriorEntity && world.Has<DamageAnimationsComponent>(attack.TargetEntity))
                if (Animator* animator = AnimatorOf(world, attack.TargetEntity))
                    animator->SetTrigger(hit.AttackVariant == 0 ? "Hit_0" : "Hit_1");
}

void ShowAttackPoses(World& world) {
    for (const Entity warrior : world.Filter<AttackerComponent>(Without<DestroyedComponent>).Entities()) {
        const bool attacks = AttackOf(world, warrior) != nullptr;
        Animator* animator = AnimatorOf(world, warrior);
        // A missing animator leaves the marker untouched too, so the pose is still set in a later
        // frame once there is one.
        if (attacks == world.Has<AttackAnimationComponent>(warrior) || !animator)
            continue;
        if (attacks)
            world.Add<AttackAnimationComponent>(warrior);
        else
            world.Remove<AttackAnimationComponent>(warrior);
        animator->SetBool("Attack", attacks);
        animator->SetBool("Idle", !attacks);
    }
}

void ShowDeaths(World& world, bool immediate) {
    for (auto [entity, damage] : world.Filter<DefeatedComponent, DamageAnimationsComponent>()) {
        // At set-up, or without an animator, there is nothing to wait for: the tutorial's hold is
        // skipped as well and the entity goes straight to the last step.
        if (Animator* animator = immediate ? nullptr : AnimatorOf(world, entity)) {
            if (!world.Has<DeathAnimationComponent>(entity)) {
                animator->SetTrigger("Death");
                world.Add<DeathAnimationComponent>(entity);
                continue;
            }
            // The time counts only inside the death state; until the trigger has taken effect it
            // belongs to another state.
            const bool hasPlayed = animator->IsStateActive("death") && animator->NormalizedTime() >= 1;
            if (!hasPlayed || world.Has<TutorialPreventDestroyAfterDeathComponent>(entity))
                continue;
        }
        if (damage.DestroyAfterDeathAnimation) {
            world.Remove<DeathAnimationComponent, DefeatedComponent>(entity);
            world.Add<DestroyedComponent>(entity);
        }
    }
}

} // namespace

void WarriorOrientationSystem::Run(World& world) {
    for (auto [warrior, attacker, place, look] :
         world.Filter<AttackerComponent, PositionComponent, ContentTransformComponent>()) {
        const AttackComponent* attack = AttackOf(world, warrior);
        // Positions are row and column, while the scene has columns on x and rows on z, hence the
        // swap below. From (2, 3) to a target at (4, 3) this gives (2, 0) and a forward of (0, 0,
        // 2).
        const Vector2Int towards = attack ? attack->TargetPosition - place.Position : Vector2Int(-1, 0);
        look.Content->SetForward({towards.y, 0, towards.x});
    }
}

void ProceduralAnimationsSystem::Run(World& world) {
    for (auto [entity, look, move] : world.Filter<GameObjectComponent, DirectMovementAnimationComponent>()) {
        move.TimePassed += Time::Delta();
        // The last step lands exactly on the goal: with a Time of 0.5 and 0.52 passed, To is used
        // as it is. A move whose Time is 0 arrives in its first frame and does not reach Share.
        const bool hasArrived = move.TimePassed >= move.Time;
        look.GameObject->SetPosition(hasArrived ? move.To
                                                : Lerp(move.From, move.To, Share(move.TimePassed, move.Time)));
        if (!hasArrived)
            continue;
        if (auto* synced = look.GameObject->GetComponent<ISyncPosition>())
            synced->SyncPosition();
        if (move.DestroyEntityAtTheEnd)
            world.Add<DestroyedComponent>(entity);
        if (move.NeedAnimationFinishedComponent)
            world.Add<AnimationFinishedComponent>(entity);
        // Comes last, because move refers to this very component and its flags are read just
        // above.
        world.Remove<DirectMovementAnimationComponent>(entity);
    }
}

void AttackAnimationSystem::Init(World& world) {
    ShowDeaths(world, true);
}

void AttackAnimationSystem::Run(World& world) {
    ShowHits(world);
    ShowAttackPoses(world);
    ShowDeaths(world, false);
}

void AttackAnimationSystem::Destroy(World& world) {
    for (const Entity warrior : world.Filter<AttackerComponent>(Without<DestroyedComponent>).Entities())
        if (Animator* animator = AnimatorOf(world, warrior))
            animator->SetTrigger("Idle");
}

void IdleAnimationsSystem::Init(World&) {
    _lookAroundTimer = Data::Configs().GameConfig->LookAroundPeriod;
}

void IdleAnimationsSystem::Run(World& world) {
    _lookAroundTimer -= Time::Delta();
    if (_lookAroundTimer > 0)
        return;
    const GameConfig& config = *Data::Configs().GameConfig;
    _lookAroundTimer = config.LookAroundPeriod;

    const auto enemies = world.Filter<EnemyComponent, AnimatorComponent>(Without<DefeatedComponent>);
    const int count = enemies.Count();
    std::set<int> drawn;
    // The set drops repeated numbers, so drawing goes on until enough different ones are in it.
    // The goal is capped by the number of enemies: with 2 enemies and a LookAroundCount of 5 it
    // stops at 2, and with none it does not start.
    while (std::ssize(drawn) < std::min(config.LookAroundCount, count))
        drawn.insert(Random::Range(0, count));
    int index = 0;
    for (auto [enemy, look] : enemies)
        if (drawn.contains(index++) && look.Animator)
            look.Animator->SetTrigger("LookAround");
}

void InitialAnimationsSystem::Init(World& world) {
    for (auto [enemy, health] :
         world.Filter<EnemyComponent, HealthComponent>(Without<DestroyedComponent, DefeatedComponent>)) {
        Animator* animator = AnimatorOf(world, enemy);
        if (!animator || health.CurrentHealth == 0.0)
            continue;
        if (world.Any<GameLoadedComponent>()) {
            animator->SetTrigger("Idle");
            continue;
        }
        GameObject& figure = animator->Object();
        // Hidden at once and shown after a random share of AppearDuration: a draw of 0.25 with a
        // duration of 2 waits 0.5. The callback holds the figure by reference, so it must not run
        // after the figure is gone.
        figure.SetActive(false);
        Service::Timer().AddDelayListener({figure, [&figure] { figure.SetActive(true); }},
                                          Random::Value() * Data::Configs().GameConfig->AppearDuration);
    }
}

} // namespace Quillmere
