/*
 * Takes a bomb from its creation to the moment before its damage. A bomb comes from a destroyed
 * enemy or from a request, and dropping it on a target creates a DynamiteExplosionComponent that
 * lists whom it hits and how hard. DynamiteAnimationSystem then prepares the effect and sets
 * Finished, the signal for DamageSystem to deal the damage and destroy the bomb. Until then the
 * bomb entity must exist, because its level, id and effect are read from it.
 */
#include "game/combat/dynamite/DynamiteSystems.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/InputComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/field/FieldService.h"
#include "game/field/drag/Places.h"
#include "game/level/FieldCells.h"
#include "game/level/spawned/Dynamite.h"

namespace Quillmere {
namespace {

// Unlike the occupied map, this sees the bombs of this very frame, and not the enemy that is about to go.
bool IsVacant(World& world, Vector2Int cell) {
    return !world.Filter<OccupiedTileComponent>().Any([&](const OccupiedTileComponent& tile) {
        return tile.Position == cell && !world.Has<DestroyedComponent>(tile.Entity);
    });
}

std::optional<Vector2Int> FindEmptyPosition(World& world) {
    const auto* tent = world.TryGetFirst<TentMaxRowComponent>();
    const Battle& battle = Data::Battle();
    // Searches row by row from just past the tent's last row, up to and including the closed gates
    // or the last row of the map. With a MaxRow of 2, gates at 9 and 8 map rows, it looks at rows
    // 3 to 7.
    for (int row = tent ? tent->MaxRow + 1 : 0; row <= std::min(battle.ClosedGatesRow, battle.Empty.MapRows - 1); ++row)
        for (int column = 0; column < battle.Empty.MapColumns; ++column)
            if (Places::IsOpen({row, column}) && IsVacant(world, {row, column}))
                return Vector2Int(row, column);
    return std::nullopt;
}

// On the entity's cell if it has one and that is free, else on the first free cell.
void CreateBomb(World& world, Entity wanting, const DynamiteRewardComponent& kind) {
    const auto* place = world.TryGet<PositionComponent>(wanting);
    // A destroyed enemy does not occupy its own cell any more for IsVacant, so its bomb can appear
    // right where it stood.
    const auto cell = place && IsVacant(world, place->Position) ? place->Position : FindEmptyPosition(world);
    const auto& prefab = Data::Configs().GameConfig->GetBombPrefab(kind.BombId);
    if (!cell || !prefab)
        return;
    GameObject& bomb = Template::Require(prefab).Instantiate(FieldCells::CornerOf(*cell), NoRotation);
    bomb.RequireComponent<Dynamite>().SetupEntity(world, *cell, kind.DynamiteLevel);
    Data::Battle().Empty.NeedSave = true;
}

// No entity when the cell is shielded, or its first occupant cannot be hurt.
Entity TargetOn(World& world, Vector2Int cell) {
    const auto occupants = Places::OccupantsOf(world, cell);
    const bool isTarget = !occupants.empty() && world.Has<HealthComponent>(occupants.front());
    return isTarget && !Service::FieldService().IsPointShielded(cell) ? occupants.front() : Entity();
}

DynamiteExplosionComponent PlanExplosion(World& world, Entity bomb, Vector2Int centre) {
    DynamiteExplosionComponent explosion{bomb};
    const std::vector<Vector2Int>& mask = world.Get<AttackAreaComponent>(bomb).AttackMask;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        if (const Entity target = TargetOn(world, centre + mask[i])) {
            explosion.TargetEntities.push_back(target);
            // The modifier belongs to the cell of the mask, not to the place in the target list.
            // With modifiers 1, 0.5, 0.25 and nobody on the second cell, the lists hold two
            // targets with 1 and 0.25. There must be a modifier for each mask cell that has a
            // target.
            explosion.DamageModifiers.push_back(world.Get<DamageModifiersComponent>(bomb).Modifiers.at(i));
        }
    }
    return explosion;
}

Vector3 GetExplosionEffectPosition(const World& world, Entity target) {
    const auto* footprint = world.TryGet<DimensionsComponent>(target);
    const auto* offsets = world.TryGet<EffectsOffsetsComponent>(target);
    const Vector2 size = footprint ? Vector2(footprint->Dimensions) : Vector2(1);
    // A target at (4, 2) that measures 2 by 2 has its centre at (5, 3), which is x 3 and z 5 in
    // the scene.
    const Vector2 centre = Vector2(world.Get<PositionComponent>(target).Position) + size * 0.5f;
    return Vector3(centre.y, 0, centre.x) + (offsets ? offsets->DynamiteExplosionOffset : Vector3(0, 0.5f, 0));
}

} // namespace

void CreateDynamiteSystem::Run(World& world) {
    // Enemies that a save already counts as gone leave no bomb when it is loaded.
    for (auto [enemy, kind] :
         world.Filter<EnemyComponent, DestroyedComponent, DynamiteRewardComponent>(Without<DestroyedFromSaveComponent>))
        CreateBomb(world, enemy, kind);
    for (auto [request, wish, kind] : world.Filter<CreateUnitRequestComponent, DynamiteRewardComponent>()) {
        CreateBomb(world, request, kind);
        // Goes even when no bomb could be placed, so a request is tried just once.
        world.Destroy(request);
    }
}

void ExplodeDynamiteSystem::Run(World& world) {
    for (const Entity bomb :
         world.Filter<BombComponent, DragStartComponent, DragEndComponent>(Without<DestroyedComponent>).Entities()) {
        const auto* landing = world.TryGet<LastAvailableTileComponent>(bomb);
        // A drop without a target under the bomb itself is no explosion, even if the mask would
        // reach someone; the drag components then stay.
        if (!landing || !TargetOn(world, landing->TilePosition))
            continue;
        DynamiteExplosionComponent explosion = PlanExplosion(world, bomb, landing->TilePosition);
        if (explosion.TargetEntities.empty())
            continue;
        world.Create(std::move(explosion));
        // Without these the filter above no longer finds the bomb, so one drop cannot set off two
        // explosions.
        world.Remove<DragStartComponent, DragEndComponent>(bomb);
    }
}

void DynamiteAnimationSystem::Run(World& world) {
    // Takes one explosion per run; further ones wait for the next runs.
    const Entity next = world.Filter<DynamiteExplosionComponent>().Find(
        [](const DynamiteExplosionComponent& it) { return !it.Finished; });
    auto* explosion = world.TryGet<DynamiteExplosionComponent>(next);
    if (!explosion)
        return;
    explosion->Finished = true;
    const Entity bomb = explosion->DynamiteEntity;
    // The effect has to be on the bomb before HandleExplosions marks it as destroyed, which
    // happens only to finished explosions.
    world.Set(bomb, SpawnOnDestroyComponent{world.Get<BombComponent>(bomb).ExplosionEffect,
                                            GetExplosionEffectPosition(world, MainTargetOf(*explosion))});
}

Entity MainTargetOf(const DynamiteExplosionComponent& explosion) {
    // The target with the full modifier is the main one: of 0.5, 1 and 0.5 it is the second. If
    // nobody stood on that cell, the first target serves, and there is one because
    // ExplodeDynamiteSystem skips empty plans.
    for (std::size_t i = 0; i < explosion.DamageModifiers.size(); ++i)
        if (Approximately(explosion.DamageModifiers[i], 1))
            return explosion.TargetEntities[i];
    return explosion.TargetEntities.at(0);
}

} // namespace Quillmere
