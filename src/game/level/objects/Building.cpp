/*
 * Gives a building's entity the components that its settings call for and links it to the towers
 * around it. SetupEntity builds on LevelTile's set-up, remembers the entity and adds the tent,
 * tower, appearance and chest parts. CacheNeighborTowers works from that remembered entity, so it
 * must run after SetupEntity, and after the other towers have received their places and positions.
 * Start touches only the scene, where it marks the archer places.
 */
#include "game/level/objects/Building.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "game/components/AnalyticsComponents.h"
#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/PanelComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/level/FieldCells.h"
#include "game/level/LevelService.h"
#include "game/level/PersistentIds.h"
#include "game/level/objects/Attachments.h"
#include "game/services/pool/Pool.h"
#include "game/services/pool/PoolItemType.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/world/DeliveryUi.h"

namespace Quillmere {
namespace {

constexpr int NeighbourTowerRange = 2;

// Along the row, and along the column: a place on the cell itself is near both ways.
int CountWaysNear(Vector2Int place, Vector2Int cell) {
    const Vector2Int apart = glm::abs(place - cell);
    // For a place at (3, 5), the cell (3, 7) is 2 away along one axis and counts once, the cell
    // (3, 5) counts twice, and the cell (4, 6) is off both lines and counts zero.
    return (apart.x == 0 && apart.y <= NeighbourTowerRange) + (apart.y == 0 && apart.x <= NeighbourTowerRange);
}

} // namespace

void Building::CacheNeighborTowers(World& world) {
    const std::vector<Vector2Int> footprint = FieldCells::FootprintOf(world, _entity);
    // Added before the search, so a building with no tower nearby still has the component, with an
    // empty list.
    std::vector<Entity>& neighbours = world.Add<NeighbourTowerComponent>(_entity).neighbourEntities;
    for (auto [other, tower] : world.Filter<TileArcherPlacesComponent>()) {
        if (other == _entity)
            continue;
        const Vector2Int anchor = world.Get<PositionComponent>(other).Position;
        // A tower is inserted once for every way in which a place and a cell are near, so it may
        // be repeated. One place in line with two footprint cells, 1 and 2 away, lists its tower
        // twice; a count of 0 inserts nothing.
        for (const ObstacleMapItem& place : tower.Places) {
            for (const Vector2Int cell : footprint)
                neighbours.insert(neighbours.end(), CountWaysNear(anchor + place.Offset, cell), other);
        }
    }
}

void Building::Load(Fields& fields) {
    LevelTile::Load(fields);
    fields.Read("_buildingId", BuildingId);
    fields.Read("_ownedByPlayer", OwnedByPlayer);
    fields.Read("_canProduce", CanProduce);
    fields.Read("_uiOffset", UiOffset);
    fields.Read("_healthLevel", HealthLevel);
    fields.Read("_generateArcherPlaces", GenerateArcherPlaces);
    fields.Read("_damageAnimator", DamageAnimator);
}

void Building::Start() {
    for (const ObstacleMapItem& item : ObstacleMask) {
        if (!GenerateArcherPlaces || item.IsObstacle)
            continue;
        // The pool can return null, in which case this place goes without a marker.
        if (GameObject* marker = Service::Pool().SpawnObject(PoolItemType::ArcherPlace, Object()))
            marker->SetLocalPosition(FieldCells::CentreOf(FieldCells::Exchanged(item.Offset)));
    }
}

void Building::SetupEntity(Entity entity, World& world) {
    LevelTile::SetupEntity(entity, world);
    // Must be set before the helpers below, which take the entity from this member.
    _entity = entity;
    // Worked out once, so that the current level and the one kept as the initial level start out
    // equal.
    const int level = Service::LevelService().GetModifiedLevel(HealthLevel, entity, LevelModifierType::Building);
    world.Add(entity, BuildingComponent{OwnedByPlayer}, IdComponent{BuildingId}, BuildingUIComponent{},
              CollectTimeAnalyticsComponent{}, UiOffsetComponent{UiOffset}, GameObjectComponent{Object()},
              LevelComponent{level}, InitialLevelAnalyticsComponent{level}, BuildingProduceSpeedComponent{});

    // The id has to be final by now. Any id other than the two constants gets only the common
    // components.
    if (BuildingId == TentId)
        SetupTent(world);
    if (BuildingId == TowerId)
        SetupTower(world);
    SetupAppearances(world);
    SetupAttachment<ChestReward>(Object(), world, entity);
    if (CanProduce)
        world.Add<CanProduceComponent>(entity);
    // A building whose level entry cleared the animator gets neither component.
    if (DamageAnimator)
        world.Add(entity, AnimatorComponent{DamageAnimator}, DamageAnimationsComponent{});
}

void Building::SetupPersistentId(Entity entity, World& world) {
    // BuildingUIComponent and GameObjectComponent are not among these types; SetupEntity makes
    // them from the scene object.
    AddPersistentId(entity, world, PersistentIdPrefix::Building,
                    SavedTypes<HealthComponent, LevelComponent, BuildingComponent, BuildingProduceComponent,
                               AutomatedProduceComponent, FieldRewardComponent, PositionComponent, StagecoachComponent,
                               DamageAnalyticsComponent, ChestRewardComponent, ChestAnalyticsDataComponent>);
}

void Building::SetupTent(World& world) const {
    // The components come first so that they are already on the entity when the stagecoach UI is
    // set up with it.
    world.Add(_entity, TentComponent{}, AutomatedProduceComponent{}, MoveOnStageUnlockComponent{},
              StagecoachComponent{}, BuildingIncomeSettingsComponent{});
    Service::UiManager().ShowWorld<StagecoachUi>(Panels::StagecoachUI, Object(), {0, 0, 1})->Setup(world, _entity);
}

void Building::SetupTower(World& world) const {
    world.Add<TowerComponent>(_entity);
    if (!OwnedByPlayer)
        world.Add<DestroyableUiComponent>(_entity);
}

void Building::SetupAppearances(World& world) const {
    for (const BuildingPartAppearance* part : Object().GetComponentsInChildren<BuildingPartAppearance>()) {
        // Fetched inside the loop so that a building without such parts gets no component. Both
        // lists grow together, so the same index in each belongs to the same part.
        auto& looks = world.GetOrAdd<BuildingAppearanceComponent>(_entity);
        looks.OwnedAppearances.push_back(part->OwnedAppearance());
        looks.EnemyAppearances.push_back(part->EnemyAppearance());
    }
}

} // namespace Quillmere
