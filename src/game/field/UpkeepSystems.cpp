/*
 * Does the work that waits for the end of a frame: spawns effects for destroyed objects, deletes
 * hit events, then deletes the destroyed entities and clears one-frame tags. Both the effects and
 * the deletion look for DestroyedComponent. The effects must therefore run before
 * CleanupDestroyedSystem, which leaves them no tagged entity to find.
 */
#include "game/field/UpkeepSystems.h"

#include "engine/scene/GameObject.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/SessionComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/UnitComponents.h"
#include "game/level/FieldCells.h"
#include "game/services/pool/Pool.h"

namespace Quillmere {
namespace {

void FreeCells(World& world, Entity occupant) {
    for (auto [entity, tile] : world.Filter<OccupiedTileComponent>()) {
        if (tile.Entity != occupant)
            continue;
        const Vector2Int cell = tile.Position;
        // A cell that still has a unit place keeps it; ground places are added only where there is
        // none, so that a freed cell gets no doubles.
        if (!world.Filter<UnitPlaceComponent>().Any(
                [cell](const UnitPlaceComponent& it) { return it.Position == cell; }))
            FieldCells::AddGroundPlaces(world, cell);
        world.Destroy(entity);
    }
    // The map keeps its old entries until OccupiedMapSystem handles this request in its next run.
    FieldCells::RequestMapRebuild(world);
}

template <class... Tags>
void RemoveEverywhere(World& world) {
    (world.RemoveAll<Tags>(), ...);
}

} // namespace

void SpawnOnDestroySystem::Run(World& world) {
    for (auto [entity, effect] :
         world.Filter<SpawnOnDestroyComponent, DestroyedComponent>(Without<DestroyedFromSaveComponent>))
        Service::Pool().SpawnObject(effect.PoolItem, effect.Position);
}

void CleanupEventComponentsSystem::Run(World& world) {
    world.DestroyAll<WarriorHitEventComponent>();
    world.DestroyAll<WarriorStartHitEventComponent>();
}

void CleanupDestroyedSystem::Run(World& world) {
    world.DestroyAll<DragPriorityAttackComponent>();
    for (const Entity entity : world.Filter<DestroyedComponent>()) {
        FreeCells(world, entity);
        // The scene object and the id are reached through the entity's components, so both are
        // dealt with before the entity goes.
        if (const auto* look = world.TryGet<GameObjectComponent>(entity))
            Engine::Destroy(look->GameObject);
        if (const auto* name = world.TryGet<PersistentIdComponent>(entity))
            world.Create(DestroyedPersistentEntityComponent{name->Id});
        world.Destroy(entity);
    }
    world.DestroyAll<GameLoadedComponent>();
    RemoveEverywhere<GameFocusedComponent, MergedComponent, NewLevelStartedComponent, JustSpawnedComponent,
                     JustDefeatedComponent, GatesUnlockAnimationStarted, JustBuffedComponent>(world);
}

} // namespace Quillmere
