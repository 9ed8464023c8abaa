/*
 * Follows units through a running battle: a request becomes a warrior on a free cell, a bought one
 * flies there, equal ones merge, and a slain enemy frees his cell. The later tests add a princess,
 * who raises the level shown for warriors near her. Requests and flags are components that take
 * effect when frames run, so a test adds them, advances the game and then reads the result. Most
 * results are compared as text in the form level@row,column, which shows the raised level while a
 * lift lasts.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "game/components/CombatComponents.h"
#include "game/components/PanelComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/GameConfig.h"
#include "game/field/FieldService.h"
#include "game/field/merge/MergeSystems.h"
#include "game/field/units/CreateWarriorSystem.h"
#include "game/field/units/UnitService.h"
#include "game/services/pool/Pool.h"
#include "game/services/pool/PoolItemType.h"
#include "game/ui/hud/world/BafferUi.h"
#include "support/BattleTest.h"

namespace Quillmere {
namespace {

using Cell = Vector2Int;

// New units appear in rows 2 and 3, which nothing within reach disturbs.
constexpr std::string_view Camp = R"({
    "biome": "Meadow",
    "map": ["G + + + +",
            ". . . . .",
            ". . . . .",
            ". . . . .",
            ". . . . .",
            "+ + . . .",
            "T + . . ."]})";

// Gives the tests a request with a chosen level and the visible content of a unit, which moves
// apart from its cell during a flight.
class Units : public Testing::BattleTest {
protected:
    static Entity Request(int level) {
        return Service::CreateUnitService().CreateUnitRequest(UnitType::Shapeshifter, level);
    }
    static GameObject& ContentOf(Entity unit) { return *BattleWorld().Get<ContentTransformComponent>(unit).Content; }
};

TEST_F(Units, RequestsOfOneFrameGetCellsOfTheirOwnUntilTheRowsAreFull) {
    World& world = StartBattle(Camp);
    Place(5, {2, 1});
    // Rows 2 and 3 have five cells each, and one of the ten is taken.
    EXPECT_EQ(Service::CreateUnitService().GetFreePlacesCount(), 9);
    Request(1);
    Request(2);
    Game().Frames(1);
    // The second request skips (2, 1), which was occupied, and also (2, 0), which the first
    // request took in the same frame.
    EXPECT_EQ(Warriors(), "1@2,0 5@2,1 2@2,2");

    // Three warriors and eight requests make eleven for ten cells. The surplus request is removed
    // and does not wait for a cell to come free.
    for (int i = 0; i < 8; ++i)
        Request(1);
    Game().Frames(1);
    EXPECT_EQ(Service::UnitService().GetCurrentWarriorCount(), 10);
    EXPECT_FALSE(world.Any<CreateUnitRequestComponent>());
    EXPECT_FALSE(Service::CreateUnitService().FindPlaceForUnit());
    EXPECT_FALSE(Service::CreateUnitService().FindPlaceForUnit(6)) << "there is no row beyond the last";
}

TEST_F(Units, ARequestWithoutACellWaitsUntilTheTentsRowIsKnown) {
    World& world = StartBattle(Camp);
    const Entity tent = world.First<TentMaxRowComponent>();
    // Copied by value, because the component is removed next and put back later.
    const TentMaxRowComponent row = world.Get<TentMaxRowComponent>(tent);
    world.Remove<TentMaxRowComponent>(tent);
    Request(3);
    // The system is run by hand while the tent's row is missing. It must leave the request alone,
    // so that the first frame after the row returns can serve it.
    CreateWarriorSystem().Init(world);
    EXPECT_EQ(Warriors(), "");

    world.Add(tent, row);
    Game().Frames(1);
    EXPECT_EQ(Warriors(), "3@2,0");
}

TEST_F(Units, ABoughtWarriorFliesToHisCellWhichIsBlockedMeanwhile) {
    World& world = StartBattle(Camp);
    const auto flight = Data::Configs().GameConfig->WarriorAppearAnimationConfig;
    Service::CreateUnitService().CreateUnitRequestFromShop();
    // Half the flight time is the top of the arc, where the height can be compared with the
    // configured maximum.
    Game().Wait(flight.FlyDuration / 2);
    const Entity warrior = UnitOn({2, 0});
    EXPECT_NEAR(ContentOf(warrior).Position().y, flight.HeightMax, 0.1);
    EXPECT_TRUE(Service::FieldService().IsBlocked({2, 0}));

    Game().Wait(flight.FlyDuration);
    // The centre of cell (2, 0): half a unit is added to column 0 for x and to row 2 for z.
    EXPECT_EQ(ContentOf(warrior).Position(), Vector3(0.5f, 0, 2.5f));
    EXPECT_FALSE(Service::FieldService().IsBlocked({2, 0}));

    Service::CreateUnitService().CreateUnitRequestFromShop();
    Game().Frames(3);
    // The first warrior holds (2, 0), so the second is on his way to (2, 1) when he is destroyed.
    // If his block stayed behind, the search would pass over that cell.
    world.Add<DestroyedComponent>(UnitOn({2, 1}));
    Game().Wait(flight.FlyDuration);
    EXPECT_EQ(Service::CreateUnitService().FindPlaceForUnit(), Cell(2, 1)) << "a flight ends with its warrior";
}

TEST_F(Units, EqualWarriorsMergeIntoOneWhoStaysAfterARestart) {
    World& world = StartBattle(Camp);
    const Entity source = Place(3, {2, 0});
    const Entity target = Place(3, {2, 2});
    // Handles test false once their object is gone, so they can show afterwards what the merge
    // destroyed.
    const Handle<GameObject> sourceObject = world.Get<GameObjectComponent>(source).GameObject;
    const Handle<Animator> oldLook = world.Get<AnimatorComponent>(target).Animator;

    DragCell({2, 0}, {2, 2});
    EXPECT_EQ(Warriors(), "4@2,2");
    // The target entity survives and rises to level 4 with a new animator, while the source
    // disappears and leaves (2, 0) free.
    EXPECT_EQ(UnitOn({2, 2}), target);
    EXPECT_EQ(Data::Battle().Empty.MergedWarriors.Value(), 1);
    EXPECT_FALSE(sourceObject);
    EXPECT_FALSE(oldLook);
    EXPECT_TRUE(world.Get<AnimatorComponent>(target).Animator);
    EXPECT_FALSE(world.Any<MergedComponent>());
    EXPECT_EQ(Service::CreateUnitService().FindPlaceForUnit(), Cell(2, 0));

    Restart();
    EXPECT_EQ(Warriors(), "4@2,2");
}

TEST_F(Units, AMergeSpendsTheDraggedWarriorAndNotAnotherOnHisCell) {
    World& world = StartBattle(Camp);
    const Entity bystander = Place(2, {2, 0});
    Place(2, {2, 0});
    // Both warriors share a cell, so a lookup by cell could not tell them apart. The search has to
    // come before the third is placed, since he would match as well.
    const Entity dragged =
        world.Filter<ShapeshifterComponent>().Entities().Find([&](Entity warrior) { return warrior != bystander; });
    Place(2, {2, 2});

    // These components describe a finished drag from (2, 0) to (2, 2), which lets the merge system
    // run directly without any touch input.
    world.Add(dragged, DragStartComponent{{2, 0}}, DragEndComponent{{2, 2}}, LastAvailableTileComponent{{2, 2}});
    MergeSystem().Run(world);
    Game().Frames(1);
    EXPECT_EQ(Warriors(), "2@2,0 3@2,2");
    EXPECT_EQ(UnitOn({2, 0}), bystander);
}

TEST_F(Units, AnInstantRebuildHandsOverTheNewAnimator) {
    World& world = StartBattle(Camp);
    const Entity warrior = Place(1, {2, 0});
    const Handle<Animator> oldLook = world.Get<AnimatorComponent>(warrior).Animator;
    // The old animator is destroyed within the frame. The component must then hold the new one, as
    // a handle to the old would test false.
    world.Add<InstantUpdateUnitVisual>(warrior);
    Game().Frames(1);
    EXPECT_FALSE(oldLook);
    EXPECT_TRUE(world.Get<AnimatorComponent>(warrior).Animator);
}

TEST_F(Units, ASlainEnemyLeavesAfterHisDeathHasPlayedAndGivesUpHisCell) {
    World& world = StartBattle(R"({"biome": "Meadow", "map": ["G + + + +", ". . . . s", "+ + . . .", "T + . . ."]})");
    const Entity enemy = world.First<EnemyComponent>();
    // Tells whether the enemy's cell, (2, 4), is offered as a place for units.
    const auto hasPlace = [&] {
        return world.Filter<UnitPlaceComponent>().Any(
            [](const UnitPlaceComponent& place) { return place.Position == Cell(2, 4); });
    };
    // The component goes on the warrior beside the enemy, and it is the enemy who dies.
    world.Add<KillImmediatelyComponent>(Place(1, {2, 3}));
    ASSERT_TRUE(Game().WaitUntil([&] { return world.Has<DeathAnimationComponent>(enemy); }, 5));
    Game().Frames(5);
    // Some frames into the death the entity still exists and its cell is not yet offered. The
    // place appears once the entity is gone.
    EXPECT_TRUE(world.IsAlive(enemy));
    EXPECT_FALSE(hasPlace());

    ASSERT_TRUE(Game().WaitUntil([&] { return !world.IsAlive(enemy); }, 5));
    EXPECT_TRUE(hasPlace());
    Restart();
    EXPECT_FALSE(BattleWorld().Any<EnemyComponent>());
}

// Adds a princess at a chosen cell and reads back the cells highlighted for her. Her request
// carries its own position, unlike the plain requests above.
class Princess : public Units {
protected:
    Entity Invite(Cell cell) {
        BattleWorld().Create(CreateUnitRequestComponent{}, BafferRequestFlag{}, PositionComponent{cell});
        Game().Frames(2);
        return UnitOn(cell);
    }

    // The cells of her pattern that are marked as able to take her lift.
    static std::vector<Cell> Marked() {
        std::vector<Cell> cells;
        // The markers are found through the scene, and pool items of other types are skipped.
        // Rounding down turns a point into its cell, so z 3.5 and x 2.5 give (3, 2).
        for (const IPoolItem* marker : Scene::Current().Root().GetComponentsInChildren<IPoolItem>())
            if (const Vector3 at = marker->Object().Position(); marker->PoolItemType == PoolItemType::FieldHighlight)
                cells.emplace_back(std::floor(at.z), std::floor(at.x));
        // Scene order says nothing about cells, so they are sorted by row and then column to be
        // comparable with a written list.
        std::ranges::sort(cells, {}, [](Cell cell) { return std::pair(cell.x, cell.y); });
        return cells;
    }
};

TEST_F(Princess, LiftsHerNeighboursOnceAndNobodyWhileSheIsCarried) {
    StartBattle(Camp);
    Place(4, {2, 0});
    Place(1, {2, 4});
    Invite({2, 1});
    EXPECT_EQ(Warriors(), "5@2,0 1@2,4");

    Game().Down(At({2, 1}));
    Game().Glide(At({2, 3}), 0.3);
    // While she is carried the lift is gone from the old neighbour and does not reach the new one,
    // although she hovers beside him. It returns when she is put down.
    EXPECT_EQ(Warriors(), "4@2,0 1@2,4");
    Game().Up();
    Game().Wait(0.3);
    EXPECT_EQ(Warriors(), "4@2,0 2@2,4");

    // (2, 4) is now within reach of both princesses, yet the warrior stays at 2: lifts do not add
    // up.
    Invite({3, 3});
    EXPECT_EQ(Warriors(), "4@2,0 2@2,4");
}

TEST_F(Princess, ALiftedWarriorMergesByHisRealLevelAndKeepsOnlyThatWhenSheLeaves) {
    StartBattle(Camp);
    Place(3, {2, 0});
    Place(3, {2, 4});
    Invite({3, 0});
    // The warrior on (2, 0) shows 4 beside her but is really 3, so he matches the other 3. They
    // become a 4, shown as 5.
    DragCell({2, 4}, {2, 0});
    EXPECT_EQ(Warriors(), "5@2,0");

    Restart(90);
    EXPECT_EQ(Warriors(), "5@2,0");
    // A copy, so that her lifetime can still be read after she has gone.
    const BafferComponent princess = BattleWorld().GetFirst<BafferComponent>();
    EXPECT_NEAR(princess.CurrentTime, 90, 5);

    // Her whole lifetime passes while the game is away, so she is due to leave however much had
    // already run.
    Game().Away(princess.TimeUntil);
    Game().Frames(1);
    EXPECT_FALSE(UnitOn({3, 0}));
    EXPECT_EQ(Warriors(), "4@2,0");
}

TEST_F(Princess, ACellStaysUnmarkedForAsLongAsAMageStillShieldsIt) {
    // Both mages shield (3, 1), and the first to go takes every shield on it.
    World& world = StartBattle(R"({"biome": "Meadow",
        "legend": {"a": {"object": "Mage", "shields": [[-1, 1]]}, "b": {"object": "Mage", "shields": [[-1, -1]]}},
        "map": ["G + + + +", ". . . . .", "a . b . .", ". . . . .", ". . . . .", "+ + . . .", "T + . . ."]})");
    Invite({2, 1});
    // Of the eight cells around (2, 1), the tent covers (1, 0) and (1, 1), and (3, 1) is shielded.
    // Five are left.
    const std::vector<Cell> open{{1, 2}, {2, 0}, {2, 2}, {3, 0}, {3, 2}};
    EXPECT_EQ(Marked(), open);

    const auto defeat = [&](Cell mage) {
        const Entity enemy = world.Filter<EnemyMageComponent, PositionComponent>().Find(
            [&](const EnemyMageComponent&, const PositionComponent& place) { return place.Position == mage; });
        world.Get<HealthComponent>(enemy).CurrentHealth = 0;
        // A failed assertion leaves just this lambda, and the test itself goes on.
        ASSERT_TRUE(Game().WaitUntil([&] { return !world.IsAlive(enemy); }, 20));
        Game().Frames(1);
    };
    defeat({4, 0});
    // The shield query already answers false while the cell must stay unmarked, so the marks
    // cannot be taken from that query alone.
    EXPECT_FALSE(Service::FieldService().IsPointShielded({3, 1}));
    EXPECT_EQ(Marked(), open) << "the other mage still holds it";
    defeat({4, 2});
    EXPECT_THAT(Marked(), testing::Contains(Cell(3, 1)));
}

TEST_F(Princess, HerTimerCountsDownAndLeavesWithHer) {
    World& world = StartBattle(Camp);
    const Entity princess = Invite({2, 1});
    const Handle<BafferUi> timer = world.Get<BafferUiComponent>(princess).BafferUi;
    ASSERT_TRUE(timer);
    BafferComponent& life = world.Get<BafferComponent>(princess);
    // Fractions of a second are dropped from the text. The extra half second keeps the frame that
    // runs next from pushing the value below the expected second.
    for (const auto& [left, text] : {std::pair(120.5f, "2m 0s"), {60.5f, "1m 0s"}, {45.5f, "45s"}}) {
        life.CurrentTime = life.TimeUntil - left;
        Game().Frames(1);
        EXPECT_EQ(timer->Panel().Bind<LabelBind>("TimerText").Text(), text);
        EXPECT_NEAR(timer->Panel().Bind<ImageBind>("TimerProgress").FillAmount(), left / life.TimeUntil, 1e-4);
    }
    // Reaching the full lifetime removes her in the next frame, so the reference to her component
    // must not be used after it.
    life.CurrentTime = life.TimeUntil;
    Game().Frames(1);
    EXPECT_FALSE(timer);
}

} // namespace
} // namespace Quillmere
