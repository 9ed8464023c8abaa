/*
 * Plays out small battles on maps written as text and checks targeting, hits, bombs, gates and
 * shields. Most tests start a battle, set health or components by hand, then drive the game
 * through touches, frames and waits, or run a single system directly. Several of them crash or
 * restart the game to see what the save restores. A restart brings a new battle, so worlds and
 * entities are looked up again after it.
 */
#include "engine/animation/Animator.h"
#include "game/combat/attack/AttackService.h"
#include "game/combat/unattached/AttackAidSystems.h"
#include "game/components/BuildingComponents.h"
#include "game/components/StageComponents.h"
#include "game/config/GameConfig.h"
#include "game/economy/TimeService.h"
#include "game/field/FieldService.h"
#include "game/level/FieldCells.h"
#include "game/services/GlobalEventDispatcher.h"
#include "game/services/GlobalEvents.h"
#include "support/CombatTest.h"

#include <limits>

namespace Quillmere {
namespace {

using Cell = Vector2Int;

// A warrior on (2, 3) has all three skeletons in reach.
constexpr std::string_view Skirmish = R"({
    "biome": "Meadow",
    "legend": {"s": {"object": "Skeleton", "level": 6}},
    "map": ["+ + + G + + +",
            "+ + . . . . .",
            "H + . . . . .",
            ". . s s s . .",
            ". . . . . . .",
            "+ + . . . . .",
            "T + . . . . ."]})";
// Cells are {row, column}, with rows counted up from the map's last line and columns from its
// left. The H in the third line is therefore {4, 0}, and the skeletons stand in row 3.
constexpr Cell Post{2, 3};
constexpr Cell Left{3, 2};
constexpr Cell Middle{3, 3};
constexpr Cell Right{3, 4};

class Fight : public Testing::CombatTest {
protected:
    // Throws when there is no target, so a test that calls it fails instead of comparing an empty
    // result.
    static Cell Choice(Entity warrior) { return Service::AttackService().SelectAttackTarget(warrior).value().Position; }
    // Reads the first attack in the world, which is unambiguous while a single warrior is
    // attacking.
    static Cell Attacked() { return BattleWorld().GetFirst<AttackComponent>().TargetPosition; }
};

TEST_F(Fight, TheWeakestIsChosenUnlessAPriorityOrThePlayerSaysOtherwise) {
    World& world = StartBattle(Skirmish);
    const Entity warrior = Place(1, Post);
    for (const Cell cell : {Left, Middle, Right})
        HealthOn(cell) = std::numeric_limits<double>::max();
    EXPECT_TRUE(Service::AttackService().SelectAttackTarget(warrior));

    HealthOn(Right) = 10;
    EXPECT_EQ(Choice(warrior), Right);
    world.Set(On<EnemyComponent>(Left), PriorityAttackComponent{2});
    world.Set(On<EnemyComponent>(Middle), PriorityAttackComponent{2});
    // Both have priority 2, so the level decides: 3 on the left against 6 in the middle.
    world.Get<LevelComponent>(On<EnemyComponent>(Left)).Level = 3;
    EXPECT_EQ(Choice(warrior), Left) << "of equal priorities, the lower level";
    world.Set(On<EnemyComponent>(Middle), PriorityAttackComponent{3});
    EXPECT_EQ(Choice(warrior), Middle);
    // The player's wish is an entity of its own that names the target, and it outranks even the
    // priority of 3.
    world.Create(DragPriorityAttackComponent{.TargetEntity = On<EnemyComponent>(Right)});
    EXPECT_EQ(Choice(warrior), Right);
}

TEST_F(Fight, HitsComeOnceATimeoutAndStopWhileTheWarriorIsCarried) {
    World& world = StartBattle(Skirmish);
    HealthOn(Left) = 100;
    // Nobody attacks yet, so there is no time to show.
    EXPECT_EQ(Service::AttackService().GetLeftToDestroyTime(world, On<EnemyComponent>(Left)), "");
    Place(1, Post);
    // A hit takes 10, so 100 health is ten hits, and 21 seconds allow 2.1 for each.
    EXPECT_EQ(Service::AttackService().GetLeftToDestroyTime(world, On<EnemyComponent>(Left)),
              Service::TimeService().SecondsToString(21));
    Game().Wait(0.9);
    EXPECT_EQ(HealthOn(Left).Value(), 100);
    // Brings the total to 2.1 seconds, time for one hit and not for two.
    Game().Wait(1.2);
    EXPECT_EQ(HealthOn(Left).Value(), 90);

    Game().Down(At(Post));
    Game().Glide(At(Middle), 2);
    // The glide lasts about as long as a timeout, yet no hit lands while he is held.
    EXPECT_EQ(HealthOn(Left).Value(), 90);
    Game().Up();
    Game().Frames(2);
    EXPECT_EQ(Attacked(), Middle) << "dropped on an enemy, he goes for that one";
}

TEST_F(Fight, DynamiteHitsByItsMaskAndStaysSpentAfterACrash) {
    StartBattle(Skirmish);
    for (const Cell cell : {Left, Middle, Right})
        HealthOn(cell) = 1000;
    PlaceBomb(1, Post);
    // The first crash checks that the placed bomb and the health set above are kept, as the drag
    // after it needs both.
    Game().Crash();
    Restart();
    DragCell(Post, Left);
    // Comes straight after the drop: the damage and the spent bomb must both be in the save
    // already, or the bomb could be used twice.
    Game().Crash();
    Restart();
    // The mask gives 100 on the cell that was hit, 50 on the one beside it and nothing two cells
    // away.
    EXPECT_EQ(HealthOn(Left).Value(), 900);
    EXPECT_EQ(HealthOn(Middle).Value(), 950);
    EXPECT_EQ(HealthOn(Right).Value(), 1000);
    EXPECT_FALSE(BattleWorld().Any<BombComponent>());
}

TEST_F(Fight, AnExplosionSkipsAVanishedTargetAndEndsWithoutAFullHit) {
    World& world = StartBattle(Skirmish);
    HealthOn(Middle) = 1000;
    PlaceBomb(1, Post);
    // Scales the bomb's damage to a quarter, so the 100 of a full hit becomes 25 and no target
    // takes a full one.
    std::ranges::fill(world.Get<DamageModifiersComponent>(UnitOn(Post)).Modifiers, 0.25f);
    Game().Down(At(Post));
    Game().Glide(At(Middle), 0.2);
    Game().Up();
    Await([&] { return world.Any<DynamiteExplosionComponent>(); });
    const Entity bystander = On<EnemyComponent>(Left);
    // Done while the explosion is under way: the left skeleton is beside the middle one and in its
    // range, but no longer has health to take from.
    world.Remove<HealthComponent>(bystander);
    Game().Frames(2);
    EXPECT_EQ(HealthOn(Middle).Value(), 975);
    EXPECT_FALSE(world.Any<DynamiteExplosionComponent>());
    EXPECT_FALSE(world.Any<BombComponent>());
}

TEST_F(Fight, TheDraggedBombExplodesAndNotAnotherOnItsCell) {
    World& world = StartBattle(Skirmish);
    PlaceBomb(1, Post);
    PlaceBomb(2, {2, 5});
    // Both entities are fetched while they stand on separate cells; later the cell alone would not
    // tell them apart.
    const Entity bystander = UnitOn(Post);
    const Entity dragged = UnitOn({2, 5});
    world.Get<PositionComponent>(dragged).Position = Post;
    FieldCells::MoveOccupiedTiles(world, dragged, Post);
    // Stands in for a finger: the drag began on Post, where both bombs now are, and ended on the
    // middle skeleton.
    world.Add(dragged, DragStartComponent{Post}, DragEndComponent{Middle}, LastAvailableTileComponent{Middle});
    Game().Frames(3);
    EXPECT_FALSE(world.IsAlive(dragged));
    EXPECT_TRUE(world.IsAlive(bystander));
}

TEST_F(Fight, ABombIsHeldOnlyOverWhatAWarriorCouldReach) {
    // The skeleton behind the gates has no warrior's place beside it; the one before them has.
    World& world = StartBattle(R"({"biome": "Meadow", "map": [". . s . .", "G + + + +", ". . . . s", ". . . . .",
                                                               "+ + . . .", "T + . . ."]})");
    PlaceBomb(1, {2, 2});
    const Entity bomb = UnitOn({2, 2});
    Place(1, {2, 0});
    // The finger stays down between calls, so this reads where the bomb would land without
    // dropping it.
    const auto landing = [&](Cell finger) {
        Game().Glide(At(finger), 0.2);
        return world.Get<LastAvailableTileComponent>(bomb).TilePosition;
    };
    Game().Down(At({2, 2}));
    EXPECT_EQ(landing({3, 4}), Cell(3, 4));
    EXPECT_EQ(landing({5, 2}), Cell(4, 2)) << "the gates, which a warrior reaches from row 3";
    EXPECT_EQ(landing({2, 0}), Cell(2, 0)) << "the warrior's own cell, under the finger";
    EXPECT_EQ(landing({1, 0}), Cell(2, 1)) << "beside him, not his cell, when the finger is on the tent";
    Game().Up();
}

TEST_F(Fight, ABombWhoseCellIsTakenGoesToTheFirstFreeOne) {
    World& world = StartBattle(Skirmish);
    const Entity enemy = On<EnemyComponent>(Middle);
    // The enemy dies leaving a level 2 bomb on the very cell where the next line places one of
    // level 1.
    world.Add(enemy, DynamiteRewardComponent{2, "dynamite"}, DestroyedComponent{});
    PlaceBomb(1, Middle);
    EXPECT_EQ(world.Get<LevelComponent>(On<BombComponent>(Middle)).Level, 2);
    // The reward keeps the cell, and the placed bomb moves to the lowest open cell of column 0,
    // just above the tent.
    EXPECT_EQ(world.Get<LevelComponent>(On<BombComponent>({2, 0})).Level, 1);
}

TEST_F(Fight, ADelayedEntranceEndsWithItsEnemyAndAFlightWithItsBattle) {
    SetLevel(Skirmish);
    Launch();
    // The data is asked for only once it exists, as the launch may not have created it yet.
    Await([] { return Data::Exists() && Data::Battle().Empty.GameStarted.Value(); });
    // An enemy whose object is still inactive has its entrance ahead of it. Destroying it now
    // leaves the delayed entrance without its enemy, which must not raise an error.
    const Entity late = BattleWorld().Filter<EnemyComponent, AnimatorComponent>().Find(
        [](const AnimatorComponent& look) { return !look.Animator->Object().IsActiveSelf(); });
    ASSERT_TRUE(late);
    BattleWorld().Add<DestroyedComponent>(late);
    Game().Wait(Data::Configs().GameConfig->AppearDuration);
    EXPECT_THAT(Errors.Take(), testing::IsEmpty());

    Service::CreateUnitService().CreateUnitRequestFromShop();
    Game().Frames(2);
    // The blocked tile shows that the new unit is still on its way to its cell when the restart
    // comes.
    ASSERT_TRUE(BattleWorld().Any<TemporaryBlockedTileComponent>());
    Service::GlobalEvent().Dispatch(DebugMenuRestartEvent{});
    Game().Wait(3);
    Do("ready");
    EXPECT_EQ(Warriors(), "");
    EXPECT_THAT(Errors.Take(), testing::IsEmpty());
}

TEST_F(Fight, GatesCanBeMadeToWaitForTheBuildingsBeforeThem) {
    World& world = StartBattle(Skirmish);
    const Entity gates = world.First<GatesComponent>();
    // Puts the gates back into the waiting state, since health is what the system gives them when
    // their turn comes.
    world.Remove<HealthComponent>(gates);
    ActivateGatesAttackSystem().Run(world);
    EXPECT_FALSE(world.Has<HealthComponent>(gates));
    // The building at {4, 0} is the H on the map; owning it is what lets the second run give the
    // gates 200 health.
    world.Get<BuildingComponent>(On<BuildingComponent>({4, 0})).Owned = true;
    ActivateGatesAttackSystem().Run(world);
    EXPECT_EQ(world.Get<HealthComponent>(gates).CurrentHealth.Value(), 200);
}

TEST_F(Fight, GatesLoadedAfterTheClaimWasPressedLoseTheirWallAndStandBrokenUnlessTheyHadYetToFall) {
    using enum GatesUnlockStage;
    StartBattle(Skirmish);
    const struct {
        GatesUnlockStage Stage;
        std::string_view Gates;
        std::string_view Wall;
    } cases[] = {{RewardGiven, "death", "idle"},
                 {UnlockAnimationStart, "fall", "death"},
                 {UnlockAnimationInProgress, "death", "death"},
                 {RewardPopup, "death", "death"}};
    for (const auto& [stage, gatesState, wallState] : cases) {
        SCOPED_TRACE(static_cast<int>(stage));
        // Fetched anew on each pass, because the restart below replaces the battle.
        World& world = BattleWorld();
        const Entity gates = world.First<GatesComponent>();
        world.Add<DefeatedComponent>(gates);
        world.Get<GatesComponent>(gates).UnlockStage = stage;
        Restart();
        // Waits just past the delay, so that a fall still to come has begun and its state can be
        // seen.
        Game().Wait(Data::Configs().GameConfig->GatesFallDelay + 0.1);

        const Entity restored = BattleWorld().First<GatesComponent>();
        EXPECT_EQ(BattleWorld().Get<AnimatorComponent>(restored).Animator->StateName(), gatesState);
        const auto& walls = BattleWorld().Get<ClearOnStageCompleteComponent>(restored).DeathAnimators;
        ASSERT_FALSE(walls.empty());
        for (const Handle<Animator>& wall : walls)
            EXPECT_EQ(wall->StateName(), wallState);
        EXPECT_FALSE(Data::Battle().UiButtons.UiButtonsDisabled);
    }
}

TEST_F(Fight, AShieldHoldsThroughTheTimeAwayWhileItsMageWasDyingButNotOnceHeWasGone) {
    constexpr std::string_view Level = R"({
        "biome": "Meadow",
        "legend": {"m": {"object": "Mage", "shields": [[0, 1]]}, "s": {"object": "Skeleton", "level": 6}},
        "map": ["+ + + G + + +", ". . . . . . .", ". . . m s . .", ". . . . . . .", "+ + . . . . .",
                "T + . . . . ."]})";
    constexpr Cell Mage{3, 3};
    constexpr Cell Guarded{3, 4};
    for (const bool isGone : {false, true}) {
        SCOPED_TRACE(isGone ? "gone" : "dying");
        // Empties the preferences, so the second pass does not continue the first one's battle.
        SetPreferences("{}");
        StartBattle(Level);
        Place(1, {2, 4});
        // After one frame at zero health the mage is dying but still there, and his shield holds;
        // the other pass waits until he is gone.
        HealthOn(Mage) = 0;
        Game().Frames(1);
        if (isGone)
            Await([&] { return !On<EnemyMageComponent>(Mage); });
        ASSERT_NE(Service::FieldService().IsPointShielded(Guarded), isGone);
        const double before = HealthOn(Guarded).Value();
        Restart(60);
        EXPECT_FALSE(Service::FieldService().IsPointShielded(Guarded));
        // The shield is down after the restart in both passes, so the health tells whether it held
        // during the time away.
        EXPECT_EQ(HealthOn(Guarded).Value() < before, isGone) << "hit while away";
        Game().Quit();
    }
}

TEST_F(Fight, ATargetCanBeChosenByTappingTheWarriorAndThenIt) {
    World& world = StartBattle(Skirmish);
    HealthOn(Left) = 100;
    const Entity warrior = Place(1, Post);
    const auto click = [&](Cell cell) {
        // The touch exists for a single run of the system; left in the world, it would count as
        // another tap on the next run.
        const Entity touch = world.Create(TileTouchComponent{.TilePosition = cell, .IsClick = true});
        SelectAttackTargetUiSystem().Run(world);
        world.Destroy(touch);
    };
    click(Post);
    EXPECT_EQ(world.Get<SelectTargetUiComponent>(warrior).PossibleTargets.size(), 3u);
    // A second tap on the warrior withdraws the choice.
    click(Post);
    EXPECT_FALSE(world.Has<SelectTargetUiComponent>(warrior));

    click(Post);
    const auto isShownAfter = [&](float seconds) {
        // Runs the system without advancing the game, counting a frame's time for each run. The
        // choice stays open for about five seconds: there at 4.8, gone by 5.2.
        for (float passed = 0; passed < seconds; passed += Time::Delta())
            SelectAttackTargetUiSystem().Run(world);
        return world.Has<SelectTargetUiComponent>(warrior);
    };
    EXPECT_TRUE(isShownAfter(4.8f));
    EXPECT_FALSE(isShownAfter(0.4f));

    click(Post);
    click(Right);
    Game().Frames(1);
    EXPECT_EQ(Attacked(), Right);
    EXPECT_FALSE(world.Has<SelectTargetUiComponent>(warrior));
}

} // namespace
} // namespace Quillmere
