/*
 * Checks how the battlefield keeps its records, using one small text map that each test loads into
 * a fresh battle. The first test asks the field service about single cells after adding bare
 * entities to the world. The second moves the tent and compares the occupancy map before and after
 * a frame, because that frame is what brings the derived data up to date. The last one goes
 * through the drive commands and casts a ray at the reported screen point, which ties cells,
 * camera and colliders together.
 */
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "game/components/FieldComponents.h"
#include "game/components/TutorialComponents.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/field/FieldService.h"
#include "game/level/FieldCells.h"
#include "support/BattleTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Cell = Vector2Int;

// The last line is row 0 and cells are written row first, so the T is at (0, 0), the s at (3, 4)
// and the G in row 4.
constexpr std::string_view Camp = R"({
    "biome": "Meadow",
    "map": ["G + + + +",
            ". . . . s",
            ". . . . .",
            "+ + . I .",
            "T + . . ."]})";

using FieldModel = Testing::BattleTest;

TEST_F(FieldModel, AnswersForOneCell) {
    World& world = StartBattle(Camp);
    const FieldService& field = Service::FieldService();
    for (const Cell outside : {Cell(-1, 0), Cell(0, -1), Cell(5, 0), Cell(0, 5)})
        EXPECT_FALSE(field.IsOnField(outside));
    EXPECT_TRUE(field.IsOnField(4, 4));

    // Columns run along x and rows along z, so cell (2, 1) becomes x 1 and z 2. The height is 2,
    // although the other place on that cell holds 3.
    world.Create(UnitPlaceComponent{{2, 1}, 3});
    world.Create(UnitPlaceComponent{{2, 1}, 2});
    EXPECT_EQ(field.FieldPositionToWorld({2, 1}), Vector3(1, 2, 2));

    world.Create(ShieldComponent{}, PositionComponent{{3, 0}});
    world.Create(TutorialBlockTileComponent{}, PositionComponent{{3, 1}});
    world.Create(TemporaryBlockedTileComponent{}, PositionComponent{{3, 2}});
    EXPECT_FALSE(field.IsBlocked({3, 0}));
    EXPECT_TRUE(field.IsBlocked({3, 1}));
    EXPECT_TRUE(field.IsBlocked({3, 2}));
    EXPECT_FALSE(field.IsPointBlockedByTutorial({3, 2}));

    EXPECT_TRUE(field.IsBuildingAtPosition({1, 1}));
    EXPECT_FALSE(field.IsBuildingAtPosition({3, 4}));
}

TEST_F(FieldModel, MapTentRowAndNeighboursFollowAMoveInTheNextFrame) {
    World& world = StartBattle(Camp);
    const Entity tent = Named("building_0_0");
    const auto& map = world.GetFirst<OccupiedMapComponent>();
    EXPECT_EQ(world.Get<TentMaxRowComponent>(tent).MaxRow, 1);

    // Position, occupied tiles and the update request are three separate steps. The map still
    // names the tent at its old cell until a frame has run.
    world.Get<PositionComponent>(tent).Position += Cell(2, 3);
    FieldCells::ShiftOccupiedTiles(world, tent, {2, 3});
    world.Add<ShouldUpdateNeighboursComponent>(tent);
    EXPECT_THAT(map.OccupantsOf({0, 0}), ElementsAre(tent));

    Game().Frames(1);
    EXPECT_THAT(map.OccupantsOf({0, 0}), IsEmpty());
    EXPECT_THAT(map.OccupantsOf({3, 4}), ElementsAre(tent, Named("enemy_3_4")));
    EXPECT_EQ(world.Get<TentMaxRowComponent>(tent).MaxRow, 3);
    // The moved tent covers rows 2 and 3 in columns 3 and 4. Column 5 is off the field, so six
    // neighbours remain, and their order is checked too.
    EXPECT_THAT(world.Get<NeighboursComponent>(tent).Neighbours,
                ElementsAre(Cell(1, 4), Cell(4, 3), Cell(3, 2), Cell(4, 4), Cell(2, 2), Cell(1, 3)));
    EXPECT_FALSE(world.Has<ShouldUpdateNeighboursComponent>(tent));

    // (1, 1) touches both (0, 1) and (1, 0) and is listed once for each, so callers must expect
    // duplicates.
    EXPECT_EQ(std::ranges::count(FieldCells::NeighboursOf({{{0, 0}, {0, 1}, {1, 0}}}), Cell(1, 1)), 2);
}

TEST_F(FieldModel, DriveReportsTheObjectsAndWhereToTouchACell) {
    StartBattle(Camp);
    const Json state = Do("state");
    EXPECT_EQ(state["closedGatesRow"].AsInteger(), 4);
    ASSERT_EQ(state["objects"].Size(), 4u);
    EXPECT_EQ(state["objects"].At(0).Dump(), R"({"id":"building_0_0","row":0,"column":0,"level":1,"owned":true})");
    EXPECT_GT(state["objects"].At(2)["health"].AsNumber(), 0);

    const auto touched = [&](std::string_view command) {
        const Json cell = Do(command);
        EXPECT_TRUE(cell["visible"].AsBool());
        const Vector2 screen = Drive::Session::Flip({cell["x"].AsNumber(), cell["y"].AsNumber()});
        return Raycast(Data::Battle().Empty.MainCamera->ScreenPointToRay(screen), 1000).value().Point;
    };
    EXPECT_LT(glm::distance(touched("cell 2 2"), FieldCells::CentreOf({2, 2})), 0.1f);
    EXPECT_LT(glm::distance(touched("cell 1 3"), FieldCells::CentreOf({1, 3}, Data::Configs().GameConfig->TowerHeight)),
              0.1f);
    EXPECT_FALSE(Do("cell 0 60")["visible"].AsBool());
}

} // namespace
} // namespace Quillmere
