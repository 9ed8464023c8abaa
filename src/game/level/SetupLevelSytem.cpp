/*
 * Builds the starting state of a battle from the GameLevel found in the current scene. Init
 * records the map size, lets each tile create its entities, and then derives the rest from those
 * entities: free unit places, shields, building ids and enemy health. The steps feed one another
 * through the world's components, so their order matters. Without a GameLevel, Init logs an error
 * and leaves everything untouched.
 */
#include "game/level/SetupLevelSytem.h"

#include "engine/scene/Scene.h"
#include "game/components/AnalyticsComponents.h"
#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/PanelComponents.h"
#include "game/components/StageComponents.h"
#include "game/config/BuildingConfig.h"
#include "game/config/BuildingsAutomationConfig.h"
#include "game/config/CardsConfig.h"
#include "game/data/Data.h"
#include "game/level/FieldCells.h"
#include "game/level/GameLevel.h"
#include "game/level/LevelService.h"
#include "game/level/objects/LevelTile.h"

#include <unordered_set>

namespace Quillmere {
namespace {

// Without gates the result is the largest int, which callers can treat as a border that is never
// reached.
int NearestGatesRow(World& world) {
    int row = std::numeric_limits<int>::max();
    for (const Entity gates : world.Filter<GatesComponent>().Entities())
        row = std::min(row, world.Get<PositionComponent>(gates).Position.x);
    return row;
}

void PrepareUnitPlaces(World& world, int rows, int columns) {
    // The row is kept in the battle data as well as used for the loop below.
    const int closedRow = Data::Battle().ClosedGatesRow = NearestGatesRow(world);

    std::unordered_set<Vector2Int, CellHash> occupied;
    for (auto [holder, tile] : world.Filter<OccupiedTileComponent>())
        occupied.insert(tile.Position);

    // The gates' own row is included: with gates in row 6 of 20, rows 0 to 6 get places. Without
    // gates `rows` alone ends the loop.
    for (int row = 0; row <= closedRow && row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!occupied.contains({row, column}))
                FieldCells::AddGroundPlaces(world, {row, column});
        }
    }
}

void SetupShields(World& world) {
    // Each shielded cell gets an entity of its own, so a cell listed by two mages gets two
    // shields.
    for (auto [entity, mage] : world.Filter<EnemyMageComponent>()) {
        for (const Vector2Int cell : mage.ShieldedTiles)
            world.Create(ShieldComponent{}, PositionComponent{cell});
    }
}

// Automation must not ask for a level that the building's card cannot reach.
int AutomationLevelOf(const std::string& id) {
    const Configs& configs = Data::Configs();
    const int wanted = configs.BuildingsAutomationConfig->GetAutomationCardLevel(id, Data::Meta().CurrentLevel.Value());
    const CardInfo* card = configs.CardsConfig->GetCardInfoById(id);
    // A wanted level of 7 with a card maximum of 5 gives 5; an id without a card keeps the wanted
    // level.
    return card ? std::min(wanted, card->MaxLevel()) : wanted;
}

// Numbers the buildings by row and then by column, leaving out tents and towers. A building at (2,
// 5) comes before one at (3, 0), so moving a building in the level can change its id and those of
// others.
void SetupBuildingsOrder(World& world) {
    std::vector<Entity> buildings = world.Filter<BuildingComponent>(Without<TentComponent, TowerComponent>).ToVector();
    std::ranges::stable_sort(buildings, {}, [&](Entity building) {
        const Vector2Int cell = world.Get<PositionComponent>(building).Position;
        return std::pair(cell.x, cell.y);
    });

    // Both counters live across the whole loop: the order is raised before use and so starts at 1,
    // and the fallback count lets each building beyond the list take the next fallback id.
    int order = 0;
    int fallbacksUsed = 0;
    for (const Entity building : buildings) {
        const std::string id = Service::LevelService().GetBuildingIdByOrder(++order, fallbacksUsed);
        world.Get<IdComponent>(building).Id = id;
        // The automation level is looked up by the new id, so the id has to be settled first.
        world.Add(building, BuildingIncomeSettingsComponent{AutomationLevelOf(id), order});
        Log::Info("Building {0} income order: {1}", id, order);
    }
}

// A building's health depends on its id, so this follows the order.
void SetupEnemyBuildings(World& world) {
    for (auto [entity, building] : world.Filter<BuildingComponent>()) {
        if (building.Owned)
            continue;
        // Current and maximum health start equal.
        const LargeNumber health = Data::Configs().BuildingConfig->GetBuildingHealth(
            world.Get<IdComponent>(entity).Id, world.Get<LevelComponent>(entity).Level);
        world.Add(entity, HealthComponent{health, health}, DamageAnalyticsComponent{}, DebugUiComponent{});
    }
}

} // namespace

void SetupLevelSytem::Init(World& world) {
    const GameLevel* level = Scene::Current().Find<GameLevel>();
    if (!level) {
        Log::Error("Game level not found!!!");
        return;
    }
    EmptyBattle& battle = Data::Battle().Empty;
    battle.World = &world;
    battle.MapRows = level->Height;
    battle.MapColumns = level->Width;
    // Asks for the occupied map to be rebuilt, since the tiles are only now about to create their
    // entities.
    world.Create(OccupiedMapComponent{.ShouldRebuild = true});

    const std::vector<LevelTile*> tiles = level->Object().GetComponentsInChildren<LevelTile>();
    for (LevelTile* tile : tiles)
        tile->CreateTileData(world);

    // This reads the gates and occupied tiles that CreateTileData has just made; run earlier, it
    // would find neither and open the whole field.
    PrepareUnitPlaces(world, battle.MapRows, battle.MapColumns);
    SetupShields(world);
    SetupBuildingsOrder(world);
    SetupEnemyBuildings(world);
    // A second pass over the tiles, because a tower may belong to a tile that comes later in the
    // list than its neighbor.
    for (LevelTile* tile : tiles)
        tile->CacheNeighborTowers(world);
}

void SetupLevelSytem::Destroy(World&) {
    // The battle data holds a bare pointer to the world, which must not be kept beyond this
    // system's life.
    Data::Battle().Empty.World = nullptr;
}

} // namespace Quillmere
