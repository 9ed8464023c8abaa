/*
 * Starts battles from small maps drawn as text and checks the entities, cells and levels that the
 * setup makes of them. The bottom line of a map is row 0, cells are written as row and column, and
 * a plus sign marks a cell covered by a larger neighbour. Names such as gates_3_0 carry the row
 * and column of the object's letter, which is how the tests find an entity again. Assets,
 * preferences and remote values have to be replaced before StartBattle, because the setup reads
 * them.
 */
#include "game/components/AnalyticsComponents.h"
#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/SessionComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/EnemyConfig.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/field/FieldService.h"
#include "game/level/FieldCells.h"
#include "game/level/LevelService.h"
#include "game/level/NewLevelStartSystem.h"
#include "support/BattleTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Cell = Vector2Int;

using LevelSetup = Testing::BattleTest;

TEST_F(LevelSetup, ObjectsTakeTheirCellsAndTheFreeOnesBeforeTheGatesGetPlaces) {
    World& world = StartBattle(R"({
        "biome": "Meadow",
        "legend": {"m": {"object": "Mage", "shields": [[0, 1], [-1, 0]]}},
        "map": ["G + + +",
                ". . m .",
                ". . . .",
                "G + + +",
                ". s . ^",
                "+ + . .",
                "T + . I"]})");

    const std::vector<UnitType>& groundTypes = Data::Configs().GameConfig->GroundUnitTypes;
    std::vector<Cell> places;
    for (auto [holder, place] : world.Filter<UnitPlaceComponent>()) {
        // Every free cell has one place for each ground type. Looking at the last type alone
        // therefore lists each cell once, and the count below shows that the other types have as
        // many.
        if (place.PossibleUnitType == groundTypes.back())
            places.push_back(place.Position);
    }
    // Cells that are covered or hold an object are missing, such as (2, 1) with its skeleton, and
    // so are the free cells above the closed gates in row 3.
    EXPECT_THAT(places, ElementsAre(Cell(0, 2), Cell(1, 2), Cell(1, 3), Cell(2, 0), Cell(2, 2)));
    EXPECT_EQ(world.Count<UnitPlaceComponent>(), std::ssize(places) * std::ssize(groundTypes));
    EXPECT_EQ(Data::Battle().ClosedGatesRow, 3);

    // The tent covers two rows and two columns, and its own cell comes last in the footprint.
    EXPECT_THAT(FieldCells::FootprintOf(world, Named("building_0_0")),
                ElementsAre(Cell(0, 1), Cell(1, 0), Cell(1, 1), Cell(0, 0)));
    EXPECT_EQ(Of<DimensionsComponent>("gates_3_0").Dimensions, Cell(1, 4));
    EXPECT_EQ(Of<IdComponent>("gates_6_0").Id, "Frontier_2");
    // Shields are given as offsets in rows and columns from the mage at (5, 2): [0, 1] leads to
    // (5, 3) and [-1, 0] to (4, 2).
    EXPECT_THAT(Of<EnemyMageComponent>("enemy_5_2").ShieldedTiles, ElementsAre(Cell(5, 3), Cell(4, 2)));
    EXPECT_TRUE(Service::FieldService().IsPointShielded({4, 2}));

    // The tower's place is in line with only one of the tent's cells, and just within range of it.
    EXPECT_THAT(Of<NeighbourTowerComponent>("building_0_0").neighbourEntities, ElementsAre(Named("building_0_3")));
    EXPECT_THAT(Of<NeighbourTowerComponent>("building_0_3").neighbourEntities, IsEmpty());
    EXPECT_FALSE(world.Has<HealthComponent>(Named("building_0_0")));
    EXPECT_TRUE((world.Has<HealthComponent, TowerComponent>(Named("building_0_3"))));

    // Column comes from x and row from z, and halves go to the even neighbour: 3.5 becomes column
    // 4 and 2.5 becomes row 2.
    EXPECT_EQ(FieldCells::CellAt({3.5f, 0, 2.5f}), Cell(2, 4));
}

TEST_F(LevelSetup, SpecialObjectsBringWhatTheirTemplatesAndTheLevelSay) {
    SetAsset("Configs/Balance/levels_config.json",
             R"({"LevelList": [{"LevelPrefab": "Level_1", "GlobalEnemyLevelModifier": 2}]})");
    World& world = StartBattle(R"({
        "biome": "Meadow",
        "legend": {"X": {"object": "GatesBoss", "chest": "royal"}, "K": {"object": "Catapult"},
                   "C": {"object": "Cage", "level": 4}, "p": {"object": "Plant", "weakens": 3},
                   "o": {"object": "Rock", "clears": true}},
        "map": ["+ + + X + + +",
                "p . d . C . o",
                ". . . . . . .",
                "B . . . . . K"]})");

    const Entity boss = Named("gates_3_3");
    EXPECT_TRUE(world.Has<GatesBossComponent>(boss));
    EXPECT_EQ(world.Get<ChestComponent>(boss).Chest(), "royal");
    // The rock at (2, 6) is marked as clearing, which puts its cell on the list of the boss gates.
    EXPECT_THAT(world.Get<ClearOnStageCompleteComponent>(boss).TilePositions, testing::Contains(Cell(2, 6)));
    const EnemyPlantComponent& plant = Of<EnemyPlantComponent>("enemy_2_0");
    // The plant refers to the boss by its id, so it must be the id that the gates really received.
    EXPECT_EQ(std::pair(plant.LevelToDecrease, plant.BossId), std::pair(3, world.Get<IdComponent>(boss).Id));
    EXPECT_EQ(Of<DynamiteRewardComponent>("enemy_2_2").BombId, "dynamite");

    // The modifiers raise the level that a cage shows, but not its health.
    EXPECT_EQ(Of<LevelComponent>("cage_2_4").Level, 6);
    // Analytics get the cage's own level, before the modifiers and with its sign turned.
    EXPECT_EQ(Of<InitialLevelAnalyticsComponent>("cage_2_4").Level, -4);
    EXPECT_EQ(Of<HealthComponent>("cage_2_4").MaxHealth, Data::Configs().EnemyConfig->GetEnemyHealth("cage", 4));

    EXPECT_TRUE(world.Has<BafferBoxComponent>(Named("free_box_0_0")));
    const Entity catapult = world.First<CatapultComponent>();
    // The catapult has no persistent id, so it is found by its component instead of by name.
    EXPECT_TRUE(world.Has<MoveOnStageUnlockComponent>(catapult) && !world.Has<PersistentIdComponent>(catapult));
    EXPECT_TRUE(world.Get<CatapultObjectLinksComponent>(catapult).BulletContainer);
}

TEST_F(LevelSetup, BuildingsAreNamedByRowAndColumnAndThenFromTheFallbacks) {
    SetAsset("Configs/Balance/levels_config.json", R"({
        "BuildingsFallbackList": ["mill", "market", "well"],
        "LevelList": [{"LevelPrefab": "Level_1", "BuildingsList": ["well", "mill"]}]})");
    StartBattle(R"({
        "biome": "Meadow",
        "map": ["+ + + + .",
                "H + H + .",
                "+ + . + +",
                "H + I H +",
                "+ + . . .",
                "T + . . ."]})");

    // Buildings are served row by row from the bottom and from left to right. The level's list
    // covers two of them, well and mill. Of the fallbacks only market is not placed yet, so the
    // third building gets it, and the fourth is left with house.
    const std::pair<const char*, const char*> buildings[] = {
        {"building_2_0", "well"}, {"building_2_3", "mill"}, {"building_4_0", "market"}, {"building_4_2", "house"}};
    int order = 0;
    for (const auto& [name, id] : buildings) {
        EXPECT_EQ(Of<IdComponent>(name).Id, id);
        EXPECT_EQ(Of<BuildingIncomeSettingsComponent>(name).BuildingDistanceFromTentOrder, ++order);
    }
    // The tower stands between two houses but uses up no name from the list and no number in the
    // order.
    EXPECT_EQ(Of<IdComponent>("building_2_2").Id, "tower");
    // One message for each of the two buildings beyond the level's own list.
    EXPECT_THAT(Errors.Take(), testing::AllOf(testing::SizeIs(2),
                                              testing::Each("Trying to get building out of BuildingList length!")));
    // Without gates on the map no row is closed off, which is expressed by the largest int.
    EXPECT_EQ(Data::Battle().ClosedGatesRow, std::numeric_limits<int>::max());
}

TEST_F(LevelSetup, LevelsRiseWithTheStageAndWithEachPassOfTheCycle) {
    Options.Remote = Json::Parse(R"({"CycledLevelStartIdx": 0})", "remote");
    // The list holds a single level, so number 3 is that level after two full passes, and the
    // modifiers of the cycle count twice.
    SetPreferences(R"({"Meta.CurrentLevel": 3})");
    SetAsset("Configs/Balance/levels_config.json", R"({
        "CycledChunkLevelModifiers": [{}, {"CycledChunkEnemyLevelModifier": 2, "CycledChunkGateLevelModifier": 3}],
        "LevelList": [{
            "LevelPrefab": "Level_1",
            "GlobalEnemyLevelModifier": 1,
            "GlobalBuildingLevelModifier": 2,
            "ChunkLevelModifiers": [{"ChunkGateLevelModifier": 4}, {"ChunkEnemyLevelModifier": 2}]}]})");
    StartBattle(R"({
        "biome": "Meadow",
        "map": ["s . . .",
                "G + + +",
                "s C I .",
                "G + + +",
                "+ + . s",
                "T + . ."]})");

    // Base level 1 is raised by the modifiers of the object's stage, and gates belong to the stage
    // they close. The skeleton in row 3 is in the second stage: 1 + 1 global + 2 for the stage + 2
    // passes of 2 make 8. Row 5 lies in a third stage without entries, so only the global 1 is
    // added.
    const std::pair<const char*, int> levels[] = {
        {"enemy_1_3", 1 + 1}, {"gates_2_0", 1 + 4},    {"enemy_3_0", 1 + 1 + 2 + 2 * 2},
        {"cage_3_1", 8},      {"building_3_2", 1 + 2}, {"gates_4_0", 1 + 2 * 3},
        {"enemy_5_0", 1 + 1}};
    for (const auto& [name, level] : levels)
        EXPECT_EQ(Of<LevelComponent>(name).Level, level) << name;

    const EnemyConfig& enemies = *Data::Configs().EnemyConfig;
    EXPECT_EQ(Of<HealthComponent>("enemy_3_0").MaxHealth, enemies.GetEnemyHealth("skeleton", 8));
    // The cage shows level 8 like the skeleton beside it, but its health is still that of level 1.
    EXPECT_EQ(Of<HealthComponent>("cage_3_1").MaxHealth, enemies.GetEnemyHealth("cage", 1));
    EXPECT_EQ(Of<InitialLevelAnalyticsComponent>("cage_3_1").Level, -1);
}

TEST_F(LevelSetup, OnlyTheFirstBattleOfALevelNumberIsAnnounced) {
    StartBattle(R"({"biome": "Meadow", "map": ["G + +", "+ + .", "T + ."]})");
    // A separate world, so that only what this system creates is counted. The battle above has
    // already used up the announcement for the first level number.
    World world;
    NewLevelStartSystem system;
    system.Init(world);
    EXPECT_FALSE(world.Any<NewLevelStartedComponent>());

    Data::Meta().CurrentLevel.Set(2);
    system.Init(world);
    // The second call must find the number already announced and add nothing.
    system.Init(world);
    EXPECT_EQ(world.Count<NewLevelStartedComponent>(), 1);
}

TEST_F(LevelSetup, LevelNumbersCycleThroughTheListWhereverTheCycleIsSetToStart) {
    struct Case {
        int CycleStart;
        std::vector<std::pair<int, int>> IndexOfNumber;
    };
    // With ten levels and a start at 3, the cycle is the seven indices 3 to 9: number 17 gives 6 +
    // 3 = 9, and 18 wraps back to 3. A start beyond the list cycles through all ten, so 25 gives
    // 14 modulo 10 = 4. With a start of -2, results below zero become 0, so 11 and 12 both give 0,
    // and 14 gives 3 - 2 = 1.
    const Case cases[] = {{3, {{1, 0}, {10, 9}, {11, 3}, {17, 9}, {18, 3}}},
                          {10, {{11, 0}, {14, 3}, {25, 4}}},
                          {-2, {{11, 0}, {12, 0}, {14, 1}}}};
    for (const auto& [cycleStart, indexOfNumber] : cases) {
        Options.Remote = Json::Parse(fmt::format(R"({{"CycledLevelStartIdx": {}}})", cycleStart), "remote");
        // Launched again for each case, so that the new remote value takes effect.
        Launch().Frames(1);
        for (const auto& [number, index] : indexOfNumber)
            EXPECT_EQ(LevelService().GetLevelIndex(number, 10), index) << cycleStart << ", level " << number;
    }
    // An empty list still yields an index of 0 instead of dividing by its length.
    EXPECT_EQ(LevelService().GetLevelIndex(1, 0), 0);
}

} // namespace
} // namespace Quillmere
