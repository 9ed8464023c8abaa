/*
 * Creates the objects that appear during a battle, from warriors and princesses to boxes and
 * pickups, and checks the entity each one sets up and how object and entity stay in step. Each
 * test starts a battle on a small map, copies an object from a configured or overridden template
 * and calls SetupEntity or RestoreEntity on it. Only then does the object have an entity in the
 * battle's world, which the helpers and the position checks rely on. Afterwards the entity leads:
 * the tests change its components and look at what the object does.
 */
#include "engine/ui/graphics/Label.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/level/FieldCells.h"
#include "game/level/spawned/Baffer.h"
#include "game/level/spawned/Boxes.h"
#include "game/level/spawned/Dynamite.h"
#include "game/level/spawned/FieldReward.h"
#include "game/level/spawned/Warrior.h"
#include "game/services/TimestampService.h"
#include "support/BattleTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using Cell = Vector2Int;

// The tent covers (0, 2) to (1, 3), the tower stands at (2, 4) and the gates close row 4, which
// leaves the other cells free for the tests.
constexpr std::string_view Camp = R"({
    "biome": "Meadow",
    "map": ["G + + + +",
            ". . . . .",
            ". . . . I",
            ". . + + .",
            ". . T + ."]})";

class SpawnedObjects : public Testing::BattleTest {
protected:
    static GameConfig& Config() { return *Data::Configs().GameConfig; }
    static std::string IdOf(Entity entity) { return BattleWorld().Get<PersistentIdComponent>(entity).Id; }

    static Entity MakeWarrior(Cell cell) {
        return Copy<Warrior>(Config().GetUnitPrefab(UnitType::Shapeshifter, 1)).SetupEntity(BattleWorld(), cell, 1);
    }

    // True if the cell has a place for at least one type of unit.
    static bool HasPlaces(Cell cell) {
        return BattleWorld().Filter<UnitPlaceComponent>().Any(
            [&](const UnitPlaceComponent& place) { return place.Position == cell; });
    }

    // The cell is changed in the entity first, because SyncPosition takes the new position from
    // there. The object needs an entity by then, whether set up or restored.
    static void MoveTo(SyncedObject& object, Cell cell) {
        BattleWorld().Get<PositionComponent>(object.Entity()).Position = cell;
        object.SyncPosition();
    }
};

TEST_F(SpawnedObjects, IdsCountForEachKindWithinASecondAndPassOverRestoredOnes) {
    World& world = StartBattle(Camp);
    const int second = Service::Timestamp().GetUtcSeconds();
    // These two act as entities restored from a save, whose ids a new object must not repeat.
    world.Create(PersistentIdComponent{fmt::format("warrior_{}_1", second)});
    world.Create(PersistentIdComponent{"box_1"});

    EXPECT_EQ(IdOf(MakeWarrior({0, 0})), fmt::format("warrior_{}_0", second));
    // Number 1 is taken by the restored warrior, so the count goes from 0 straight to 2.
    EXPECT_EQ(IdOf(MakeWarrior({0, 1})), fmt::format("warrior_{}_2", second));
    // A princess has a count of her own and starts at 0, although warriors were made in the same
    // second.
    EXPECT_EQ(IdOf(Copy<Baffer>(Config().BafferPrefab).SetupEntity(world, {1, 0})),
              fmt::format("baffer_princess_{}_0", second));
    EXPECT_EQ(IdOf(Copy<Dynamite>(Config().GetBombPrefab("dynamite")).SetupEntity(world, {1, 1}, 1)),
              fmt::format("bomb_dynamite_{}_0", second));
    // The ids of these boxes contain no second, and box_1 is already taken.
    EXPECT_EQ(IdOf(Copy<PortalRewardBox>(Config().PortalBoxPrefab).SetupEntity(world, {2, 0}, 0)), "box_2");

    Game().Wait(1);
    // In a new second the count starts again at 0.
    EXPECT_EQ(IdOf(MakeWarrior({2, 1})), fmt::format("warrior_{}_0", second + 1));
}

TEST_F(SpawnedObjects, MasksAreTurnedIntoRowsAndColumnsExceptThePrincesses) {
    // One template carries both components. Each mask has a single cell off the diagonal, since
    // one like [1, 1] would look the same with its numbers swapped.
    SetAsset("Prefabs/Lopsided.json", R"({
        "Baffer": {"_baffMask": [[0, 1]]},
        "Dynamite": {"_explosionMask": [[2, 0]], "_damageMultipliers": [1]},
        "children": [{"name": "Content"}]})");
    World& world = StartBattle(Camp);
    // Set before the warrior is made, so that its entity gets these masks.
    Config().WarriorGroundAttackMask = {{0, 1}};
    Config().WarriorTowerAttackMask = {{0, 3}};

    const Entity warrior = MakeWarrior({0, 0});
    const Entity princess = Copy<Baffer>("Prefabs/Lopsided").SetupEntity(world, {2, 0});
    const Entity bomb = Copy<Dynamite>("Prefabs/Lopsided").SetupEntity(world, {2, 1}, 1);

    // The mask [0, 1] means column 0 and row 1, and turns into the cell (1, 0).
    EXPECT_THAT(world.Get<AttackAreaComponent>(warrior).AttackMask, ElementsAre(Cell(1, 0)));
    EXPECT_THAT(world.Get<ShapeshifterComponent>(warrior).TowerAttackMask, ElementsAre(Cell(3, 0)));
    EXPECT_THAT(world.Get<AttackAreaComponent>(bomb).AttackMask, ElementsAre(Cell(0, 2)));
    // The princess keeps her numbers in the order in which the template gives them.
    EXPECT_THAT(world.Get<BafferComponent>(princess).BaffMask, ElementsAre(Cell(0, 1)));
}

TEST_F(SpawnedObjects, PrincessFollowsHerEntityOntoATowerWithHerCellAndHerEffect) {
    World& world = StartBattle(Camp);
    FieldCells::AddTowerPlaces(world, Named("building_2_4"));
    Baffer& princess = Copy<Baffer>(Config().BafferPrefab);
    const Entity entity = princess.SetupEntity(world, {0, 0});
    // She stands at the origin here, so the position of the effect is also its offset from her.
    const Vector3 effectOffset = world.Get<SpawnOnDestroyComponent>(entity).Position;

    MoveTo(princess, {2, 4});
    // Column 4 becomes x and row 2 becomes z, with the height of the tower between them.
    const Vector3 onTower(4, Config().TowerHeight, 2);
    EXPECT_EQ(princess.Object().Position(), onTower);
    EXPECT_LT(glm::distance(world.Get<SpawnOnDestroyComponent>(entity).Position, onTower + effectOffset), 1e-4f);
    // Only the new cell is left; the one at (0, 0) no longer belongs to her.
    EXPECT_THAT(FieldCells::FootprintOf(world, entity), ElementsAre(Cell(2, 4)));

    // A move that is under way is left alone while the cell stays the same.
    princess.Object().SetPosition({9, 9, 9});
    princess.SyncPosition();
    EXPECT_EQ(princess.Object().Position(), Vector3(9));
}

TEST_F(SpawnedObjects, BoxTakesThePlacesOfItsOwnCellOnlyAlsoWhenItIsRestored) {
    Options.Remote = Json::Parse(R"({"WarriorDeliveryLevel": -3})", "remote");
    World& world = StartBattle(Camp);

    Copy<StagecoachBox>(Config().StagecoachBox).SetupEntity(world, {3, 1});
    // The remote value of -3 does not get through: the box still has level 1.
    EXPECT_EQ(Of<StagecoachRewardComponent>("sbox_3_1").Level, 1);
    EXPECT_FALSE(HasPlaces({3, 1}));

    auto& tentBox = Copy<StagecoachBox>(Config().StagecoachBox);
    auto& portalBox = Copy<PortalRewardBox>(Config().PortalBoxPrefab);
    tentBox.RestoreEntity(world);
    portalBox.RestoreEntity(world);
    MoveTo(tentBox, {2, 2});
    EXPECT_FALSE(HasPlaces({2, 2}));
    // Moving the one box took only its own cell, and the other, restored but not yet moved, holds
    // none here.
    EXPECT_TRUE(HasPlaces({0, 0}));

    MoveTo(portalBox, {0, 0});
    EXPECT_FALSE(HasPlaces({0, 0}));
}

TEST_F(SpawnedObjects, PickupShowsWhatItsEntityHoldsWhenItStarts) {
    World& world = StartBattle(Camp);
    auto& gold = Copy<FieldRewardGold>(Config().EnemyRewardPrefab);
    const Entity coins = gold.SetupEntity(world, {0, 0}, 0);
    // Cell and amount change after the setup but before the first frame, so the checks show that
    // the object reads its entity when it starts and not earlier.
    world.Get<PositionComponent>(coins).Position = {3, 1};
    world.Get<GoldRewardComponent>(coins).Amount = 1230;

    auto& chest = Copy<FieldRewardChest>(Config().ChestRewardPrefab);
    auto& unnamedChest = Copy<FieldRewardChest>(Config().ChestRewardPrefab);
    chest.SetupEntity(world, {2, 0}, "wooden");
    unnamedChest.SetupEntity(world, {2, 1}, "");
    Game().Frames(1);

    EXPECT_EQ(gold.Object().Position(), Vector3(1, 0, 3));
    // The effect follows to the new cell as well, half a unit further along x and z.
    EXPECT_EQ(world.Get<SpawnOnDestroyComponent>(coins).Position, Vector3(1.5f, 0, 3.5f));
    const Label* amount = gold.Object().GetComponentInChildren<Label>();
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->Text(), "1.2K");
    // Unlike a box, a pickup leaves the places of its cell free.
    EXPECT_TRUE(HasPlaces({3, 1}));
    EXPECT_EQ(chest.Object().FindDescendant("ChestContainer")->ChildCount(), 1);
    EXPECT_EQ(unnamedChest.Object().FindDescendant("ChestContainer")->ChildCount(), 0);
}

} // namespace
} // namespace Quillmere
