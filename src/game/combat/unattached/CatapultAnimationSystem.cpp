/*
 * Plays the catapult's part in a bomb throw: the arm charges and turns while a bomb is carried,
 * fires when the drag ends in an explosion, and lets the bullet fly at the clip's StartFly event.
 * _charged tells whether the arm has taken up a bomb, and _bullet holds the model on the arm until
 * Launch gives it to an entity of its own. The explosion is held back by its Finished flag, which
 * is set when the bullet lands or when there is nothing to aim at.
 */
#include "game/combat/unattached/CatapultAnimationSystem.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Animatable.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/combat/dynamite/DynamiteSystems.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/InputComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/level/FieldCells.h"

namespace Quillmere {

void CatapultAnimationSystem::Run(World& world) {
    const Entity catapult = world.First<CatapultComponent>();
    if (!catapult)
        return;
    // A bomb stops matching in the frame its drag ends, and that change is what leads to Release
    // below.
    const Entity bomb = world.First<BombComponent, DragStartComponent>(Without<DragEndComponent>);
    if (bomb && !_charged)
        Charge(world, catapult, bomb);
    if (const auto* finger = world.TryGetFirst<DragTouchComponent>(); finger && bomb) {
        GameObject& content = *world.Get<CatapultObjectLinksComponent>(catapult).Content;
        // Drops the height from the direction, so {3, 2, 4} becomes {3, 0, 4} and the catapult
        // turns without tilting.
        content.SetForward((finger->WorldPosLastCollision - content.Position()) * Vector3(1, 0, 1));
    }
    if (!bomb && _charged)
        Release(world, catapult);
    if (world.Any<CatapultStartFlyEventComponent>())
        Launch(world);
    // One landed bullet finishes every explosion present, as the bullet does not record which one
    // it belongs to.
    if (world.Any<CatapultBulletComponent, AnimationFinishedComponent>())
        for (auto [entity, explosion] : world.Filter<DynamiteExplosionComponent>())
            explosion.Finished = true;
}

// The bomb is hidden while its bullet model lies on the arm. A bullet left from an earlier charge
// is destroyed first, so the arm holds one at most.
void CatapultAnimationSystem::Charge(World& world, Entity catapult, Entity bomb) {
    _charged = true;
    world.Get<AnimatorComponent>(catapult).Animator->SetTrigger("Charge");
    world.Get<GameObjectComponent>(bomb).GameObject->SetActive(false);
    Engine::Destroy(_bullet);
    _bullet = Template::Require(world.Get<BombComponent>(bomb).BulletPrefab)
                  .Instantiate(world.Get<CatapultObjectLinksComponent>(catapult).BulletContainer.Get());
}

void CatapultAnimationSystem::Release(World& world, Entity catapult) {
    _charged = false;
    // The explosion must already exist when the drag's end is seen here, so the system that makes
    // it has to run earlier in the frame. Otherwise the throw is taken as called off.
    const bool fires = world.Any<DynamiteExplosionComponent>();
    world.Get<AnimatorComponent>(catapult).Animator->SetTrigger(fires ? "Fire" : "Charge");
    if (fires)
        return;
    Engine::Destroy(_bullet);
    // The carried bomb is no longer known at this point, so all bombs that are not destroyed are
    // shown again.
    for (auto [entity, bomb, look] : world.Filter<BombComponent, GameObjectComponent>(Without<DestroyedComponent>))
        look.GameObject->SetActive(true);
}

void CatapultAnimationSystem::Launch(World& world) {
    // The events are removed before the work, so one StartFly leads to one launch.
    world.DestroyAll<CatapultStartFlyEventComponent>();
    for (auto [entity, explosion] : world.Filter<DynamiteExplosionComponent>()) {
        if (explosion.Finished || !_bullet)
            continue;
        // With no target at full strength there is nothing to aim at, and no landing to wait for.
        if (std::ranges::none_of(explosion.DamageModifiers, [](float share) { return Approximately(share, 1); })) {
            // Shares of {0.5, 0.5} end here at once, while {0.5, 1} goes on to the flight.
            explosion.Finished = true;
            continue;
        }
        const auto* target = world.TryGet<PositionComponent>(MainTargetOf(explosion));
        // Freed from the arm with its pose kept, so the arm's further swing does not carry it
        // along. Its height is also used for the end point, which makes the flight level.
        _bullet->SetParent(nullptr, Keep::WorldPose);
        const Vector3 from = _bullet->Position();
        // The target may have fallen while the arm was swinging.
        const Vector3 to = target ? FieldCells::CentreOf(target->Position, from.y) : from;
        // The exchange empties _bullet, so the next Charge cannot destroy a bullet in flight and a
        // second explosion in this loop is passed over. The finished mark asked for here is what
        // Run waits for.
        world.Create(GameObjectComponent{std::exchange(_bullet, nullptr)},
                     DirectMovementAnimationComponent{.From = from,
                                                      .To = to,
                                                      .Time = Data::Configs().GameConfig->CatapultBulletFlyTime,
                                                      .DestroyEntityAtTheEnd = true,
                                                      .NeedAnimationFinishedComponent = true},
                     CatapultBulletComponent{},
                     SpawnOnDestroyComponent{world.Get<BombComponent>(explosion.DynamiteEntity).ExplosionEffect, to});
    }
}

// Leaves only a note in the world, which Run picks up. Other clip events, and those that come
// without a battle, are ignored.
void CatapultAnimationListener::OnClipEvent(const ClipEvent& event) {
    if (World* world = Data::Battle().Empty.World; world && event.Name == "StartFly")
        world->Create(CatapultStartFlyEventComponent{});
}

} // namespace Quillmere
