/*
 * Plays finger gestures against a running battle and checks where units, camera and highlight
 * marks end up. A press on a unit carries it, and the release moves, swaps or merges it, while a
 * press on an empty cell scrolls the camera, which may glide on afterwards. Hold leaves the finger
 * down, so a test can change the world in the middle of a drag. Warriors are compared as
 * level@row,column, which shows the state of the board, while scene positions and marks show what
 * the player sees.
 */
#include "drive/RandomPlayer.h"
#include "engine/input/Screen.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/TutorialComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/GameConfig.h"
#include "game/field/FieldService.h"
#include "game/field/camera/DragCameraSystem.h"
#include "support/BattleTest.h"

namespace Quillmere {
namespace {

// Fifteen rows, counted from the bottom: the tent is at {0, 0}, and columns 0 and 1 are blocked in
// rows 0 and 1, so {2, 0} is the lowest free cell of the left column.
constexpr std::string_view Lane = R"({
    "biome": "Meadow",
    "map": ["G + + + +",
            ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .",
            ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .", ". . . . .",
            "+ + . . .",
            "T + . . ."]})";

class Dragging : public Testing::BattleTest {
protected:
    static float CameraZ() { return Data::Battle().Empty.CameraContainer->Position().z; }
    // The figure's place in the scene, which can lag behind its cell on the board while an
    // animation runs.
    static Vector3 PositionOf(Entity unit) {
        return BattleWorld().Get<GameObjectComponent>(unit).GameObject->Position();
    }
    // Presses and glides but does not release; the test has to call Up or end the drag in another
    // way.
    void Hold(Vector2Int from, Vector2Int to) {
        Game().Down(At(from));
        Game().Glide(At(to), 0.2);
    }
    // The cells of the marks of that kind that are shown on the field.
    static std::vector<Vector2Int> ShownMarks(HighlightType type) {
        std::vector<Vector2Int> shown;
        for (auto [entity, mark, place] : BattleWorld().Filter<HighlightTileComponent, PositionComponent>())
            if (mark.HighlightType == type && mark.HighlightInstance)
                shown.push_back(place.Position);
        return shown;
    }
};

TEST_F(Dragging, BuysMovesSwapsMergesAndScrollsAndAllStandsAfterARestart) {
    World& world = StartBattle(Lane);
    Data::Battle().Empty.MoneyCount.Set(100);
    Press("MainScreen_Warrior");
    Game().Wait(1);
    EXPECT_EQ(Warriors(), "1@2,0");
    Place(1, {2, 4});
    const Entity veteran = Place(3, {4, 2});
    const float start = CameraZ();

    // Three drags, three outcomes: an empty cell takes the unit, a unit of another level swaps
    // places, and one of the same level merges, here two of level 1 into one of level 2.
    DragCell({2, 0}, {4, 1});
    EXPECT_EQ(Warriors(), "1@2,4 1@4,1 3@4,2");
    DragCell({4, 1}, {4, 2});
    EXPECT_EQ(Warriors(), "1@2,4 3@4,1 1@4,2");
    // The swapped unit must be touchable again, or it could not be picked up later.
    EXPECT_TRUE(world.Get<InputColliderComponent>(veteran).Collider->IsEnabled());
    DragCell({2, 4}, {4, 2});
    EXPECT_EQ(Warriors(), "3@4,1 2@4,2");
    EXPECT_EQ(CameraZ(), start);

    // {7, 3} holds no unit, so this drag pulls the field down and raises the camera's z.
    DragCell({7, 3}, {5, 3});
    Game().Wait(1);
    const float scrolled = CameraZ();
    EXPECT_GT(scrolled, start + 1);

    Restart();
    EXPECT_EQ(Warriors(), "3@4,1 2@4,2");
    EXPECT_EQ(CameraZ(), scrolled);
}

TEST_F(Dragging, APushedWarriorComesBackWhenTheFingerMovesOn) {
    StartBattle(Lane);
    Place(1, {2, 2});
    const Entity other = Place(2, {5, 2});
    const Vector3 home = PositionOf(other);
    // Levels 1 and 2 cannot merge, so the other warrior makes way by a distance of 1 while the
    // finger rests on his cell.
    Hold({2, 2}, {5, 2});
    Game().Wait(0.5);
    EXPECT_NEAR(glm::distance(PositionOf(other), home), 1, 0.01);

    Game().Glide(At({7, 4}), 0.2);
    Game().Up();
    Game().Wait(0.5);
    EXPECT_NEAR(glm::distance(PositionOf(other), home), 0, 0.01);
    EXPECT_EQ(Warriors(), "2@5,2 1@7,4");
}

TEST_F(Dragging, AWarriorSwappedOnAQuickDropGlidesOnToHisNewCell) {
    StartBattle(Lane);
    const Entity unit = Place(1, {4, 1});
    const Entity other = Place(3, {4, 2});
    const Vector3 refuge = PositionOf(unit);
    // No waiting comes between press and release, so the board has swapped at once while the other
    // figure is still on its way.
    Game().Down(At({4, 1}));
    Game().Move(At({4, 2}));
    Game().Up();
    EXPECT_EQ(Warriors(), "3@4,1 1@4,2");
    EXPECT_GT(glm::distance(PositionOf(other), refuge), 0.5);
    Game().Wait(0.3);
    EXPECT_EQ(PositionOf(other), refuge);
}

TEST_F(Dragging, EndsOnTheLastCellOffTheScreenInAPauseAndUnderALock) {
    World& world = StartBattle(Lane);
    const Entity unit = Place(1, {2, 2});
    Hold({2, 2}, {4, 3});
    const Vector3 held = PositionOf(unit);
    // A point off the screen gives no new cell: the unit stays where it was, and {4, 3} remains
    // the target.
    Game().Move({-50, -50});
    EXPECT_EQ(PositionOf(unit), held);
    Game().Up();
    EXPECT_EQ(Warriors(), "1@4,3");

    Hold({4, 3}, {5, 1});
    // Going away ends the drag though the finger is still down, and the unit lands on the last
    // cell; the Up that follows has nothing left to drop.
    Game().Away(1);
    EXPECT_EQ(Warriors(), "1@5,1");
    Game().Up();

    Hold({5, 1}, {3, 2});
    // The lock arrives during a drag already begun, which still has to finish and lose its
    // DragStartComponent.
    world.Create(TutorialDisableUnitDragComponent{});
    Game().Up();
    EXPECT_EQ(Warriors(), "1@3,2");
    EXPECT_FALSE(world.Any<DragStartComponent>());
}

TEST_F(Dragging, EndsOnTheLastCellWhenTheReleasePointsAtNothing) {
    World& world = StartBattle(Lane);
    Place(1, {2, 2});
    Hold({2, 2}, {4, 3});
    // With the colliders off the pointer's ray hits nothing, so {6, 1} is not taken as a target.
    for (const auto& collider : Scene::Current().Root().GetComponentsInChildren<BoxCollider>())
        collider->SetEnabled(false);
    Game().Move(At({6, 1}));
    Game().Up();
    EXPECT_EQ(Warriors(), "1@4,3");
    EXPECT_FALSE(world.Any<DragStartComponent>());
}

TEST_F(Dragging, AWarriorPickedUpInHisGlideFollowsOnlyTheFinger) {
    World& world = StartBattle(Lane);
    const Entity unit = Place(1, {3, 0});
    Hold({3, 0}, {1, 0});
    Game().Up();
    ASSERT_EQ(Warriors(), "1@2,0") << "the nearest cell that the tent leaves free";
    ASSERT_TRUE(world.Has<DirectMovementAnimationComponent>(unit));
    Game().Down(At({2, 0}));
    EXPECT_TRUE(world.Has<DragStartComponent>(unit));
    // A glide left running would pull the unit away from the finger.
    EXPECT_FALSE(world.Has<DirectMovementAnimationComponent>(unit));
}

TEST_F(Dragging, ADropOnAWarriorWhoCannotGiveWayIsReportedOnceAndUndone) {
    World& world = StartBattle(Lane);
    const Entity unit = Place(1, {2, 2});
    // Without its DraggableComponent the occupant cannot be moved aside, and the differing levels
    // rule out a merge, so the drop has no valid outcome.
    world.Remove<DraggableComponent>(Place(2, {5, 2}));
    const Vector3 home = PositionOf(unit);
    DragCell({2, 2}, {5, 2});
    EXPECT_THAT(Errors.Take(), testing::ElementsAre("Place unit error: unsupported behaviour"));
    EXPECT_EQ(Warriors(), "1@2,2 2@5,2");
    EXPECT_EQ(PositionOf(unit), home);
    EXPECT_FALSE(world.Any<DragStartComponent>());
}

TEST_F(Dragging, ADropOnATowerThatCannotTakeTheUnitIsUndone) {
    World& world = StartBattle(R"({"biome": "Meadow",
        "map": ["G + + + +", ". . . . .", ". . . . .", ". . . . I", ". . . . .", "+ + . . .", "T + . . ."]})");
    const Entity tower = world.First<TowerComponent>();
    world.Get<HealthComponent>(tower).CurrentHealth = 0;
    const Entity unit = Place(1, {2, 0});
    const auto expectUndone = [&](std::string_view error, std::string_view army) {
        DragCell({2, 0}, {3, 4});
        EXPECT_THAT(Errors.Take(), testing::ElementsAre(testing::HasSubstr(error)));
        EXPECT_EQ(Warriors(), army);
        EXPECT_THAT(Drive::FieldFaults(), testing::IsEmpty());
    };
    world.Remove<CanPlaceOnBuildingsComponent>(unit);
    expectUndone("trying place unit on tower", "1@2,0");
    // The tower is now occupied and the unit still may not enter, so a different error is
    // expected.
    const Entity archer = Place(2, {3, 4});
    expectUndone("on tower with other unit", "1@2,0 2@3,4");
    EXPECT_TRUE(world.Get<InputColliderComponent>(archer).Collider->IsEnabled());

    // Now the unit may enter, but the archer cannot be moved out, so the swap is refused as well.
    world.Add<CanPlaceOnBuildingsComponent>(unit);
    world.Remove<DraggableComponent>(archer);
    expectUndone("unsupported behaviour", "1@2,0 2@3,4");
}

TEST_F(Dragging, OnACapturedTowerAWarriorTakesHisTowerFormAndKeepsItThroughAMerge) {
    World& world = StartBattle(R"({"biome": "Meadow",
        "map": ["G + + + +", ". . . . .", ". . . . .", ". . . . I", ". . . . .", "+ + . . .", "T + . . ."]})");
    world.Get<HealthComponent>(world.First<TowerComponent>()).CurrentHealth = 0;
    // This entity is followed throughout: the second level 3 unit merges into it, so the same
    // archer becomes level 4.
    const Entity archer = Place(3, {2, 0});
    Place(3, {2, 2});
    // The flag, the visible form, the attack mask and the animator have to change together; one
    // left behind would show or fight in the wrong form.
    const auto expectForm = [&](bool onGround) {
        const auto& forms = world.Get<ShapeshifterComponent>(archer);
        EXPECT_EQ(forms.OnGround, onGround);
        EXPECT_EQ(forms.GroundForm->IsActiveSelf(), onGround);
        EXPECT_EQ(forms.TowerForm->IsActiveSelf(), !onGround);
        EXPECT_EQ(world.Get<AttackAreaComponent>(archer).AttackMask,
                  onGround ? forms.GroundAttackMask : forms.TowerAttackMask);
        EXPECT_EQ(world.Get<AnimatorComponent>(archer).Animator, onGround ? forms.GroundAnimator : forms.TowerAnimator);
    };

    Hold({2, 0}, {2, 1});
    std::vector<std::pair<Vector2Int, float>> towerMarks;
    for (auto [entity, mark, place, height] :
         world.Filter<HighlightTileComponent, PositionComponent, HeightComponent>())
        if (mark.HighlightType == HighlightType::ArcherPlace)
            towerMarks.emplace_back(place.Position, height.Height);
    // The mark carries the tower's height, so that it lies on top and not on the ground.
    EXPECT_THAT(towerMarks, testing::ElementsAre(std::pair(Vector2Int(3, 4), Data::Configs().GameConfig->TowerHeight)));
    Game().Glide(At({3, 4}), 0.2);
    Game().Up();
    Game().Wait(0.3);
    EXPECT_EQ(Warriors(), "3@2,2 3@3,4");
    expectForm(false);

    DragCell({2, 2}, {3, 4});
    EXPECT_EQ(Warriors(), "4@3,4");
    // The level 3 figure must be gone from the root once the level 4 one is in place.
    EXPECT_EQ(world.Get<UnitVisualComponent>(archer).VisualRoot->ChildCount(), 1);
    expectForm(false);

    DragCell({3, 4}, {2, 1});
    EXPECT_EQ(Warriors(), "4@2,1");
    expectForm(true);
}

TEST_F(Dragging, ASwipeThatTakesNoTimeDoesNotGlide) {
    // A glide of infinite speed would be off the screen at once, and say so in every frame.
    const auto strayed = std::make_shared<bool>(false);
    // Watches for one message and passes every message on, so the fixture goes on collecting
    // errors.
    Options.Outside.LogSink = [strayed, errors = Errors.Sink()](LogLevel level, const std::string& message) {
        *strayed |= message == "Out of screen coords";
        errors(level, message);
    };
    World& world = StartBattle(Lane);
    Log::SetFilter(LogLevel::Info);
    const float start = CameraZ();
    // A separate system, run by hand twice with no game frame between, so the swipe covers a fifth
    // of the screen height in no time. The same instance has to see both touches, the one that
    // begins the swipe and the one that continues it.
    DragCameraSystem camera;
    for (const auto& [height, begins] : {std::pair{0.6f, true}, {0.4f, false}}) {
        const Entity touch =
            world.Create(TileTouchComponent{.TilePosition = {5, 3},
                                            .ScreenPosition = {Screen::Size() * Vector2(0.5f, height), 0},
                                            .TouchStarted = begins});
        camera.Run(world);
        world.Destroy(touch);
    }
    Game().Wait(0.5);
    EXPECT_EQ(CameraZ(), start);
    EXPECT_FALSE(*strayed);
}

TEST_F(Dragging, ATutorialsCameraLockEndsASwipeButNoGlideAndItsFieldLockLeavesBoth) {
    std::string level(Lane);
    // Index 1 is just behind the opening brace of the JSON, so the new field needs its trailing
    // comma. The extra rows give the camera room to scroll.
    level.insert(1, R"("cameraExtraRows": 20,)");
    World& world = StartBattle(level);
    Place(1, {10, 1});
    // Down the screen, over cells that hold no unit.
    const auto onScreen = [](float height) { return Screen::Size() * Vector2(0.7f, height); };
    for (const bool locksCamera : {true, false}) {
        SCOPED_TRACE(locksCamera ? "camera lock" : "field lock");
        const auto lock = [&] {
            return locksCamera ? world.Create(TutorialDisableCameraDragComponent{})
                               : world.Create(TutorialDisableFieldInputComponent{});
        };
        Game().Down(onScreen(0.4f));
        Game().Glide(onScreen(0.45f), 0.5);
        Entity locked = lock();
        float z = CameraZ();
        Game().Glide(onScreen(0.5f), 0.5);
        // Of the two locks only the camera's stops the finger's scroll, so z has to grow exactly
        // when the field lock is the one set.
        EXPECT_EQ(CameraZ() > z, !locksCamera) << "the finger scrolls on";
        Game().Up();
        world.Destroy(locked);
        // Lets a glide run out before z is read again.
        Game().Wait(1.5);

        z = CameraZ();
        Hold({10, 1}, {11, 1});
        Game().Glide(At({10, 1}), 0.2);
        Game().Up();
        EXPECT_EQ(CameraZ(), z) << "a unit picked up after the lock scrolls the field";

        Game().Down(onScreen(0.4f));
        Game().Glide(onScreen(0.6f), 0.1);
        Game().Up();
        // The lock comes after the release here, when the camera is already gliding, and neither
        // kind may stop it.
        locked = lock();
        z = CameraZ();
        Game().Wait(0.1);
        EXPECT_GT(CameraZ(), z) << "the glide goes on";
        Game().Wait(1.5);
        world.Destroy(locked);
    }
}

TEST_F(Dragging, ASwipeHeldThroughATutorialsCameraLockScrollsOnOnceTheLockIsGone) {
    std::string level(Lane);
    level.insert(1, R"("cameraExtraRows": 20,)");
    World& world = StartBattle(level);
    const auto onScreen = [](float height) { return Screen::Size() * Vector2(0.7f, height); };
    Game().Down(onScreen(0.4f));
    Game().Glide(onScreen(0.45f), 0.5);
    const Entity lock = world.Create(TutorialDisableCameraDragComponent{});
    Game().Wait(0.5);
    // The finger has been down all along, so the same swipe has to resume without a new press.
    world.Destroy(lock);
    const float z = CameraZ();
    Game().Glide(onScreen(0.5f), 0.5);
    EXPECT_GT(CameraZ(), z);
    Game().Up();
}

TEST_F(Dragging, MarksTheLandingCellAndEachPartnerUntilTheDrop) {
    World& world = StartBattle(Lane);
    Place(1, {2, 2});
    Place(1, {6, 0});
    // Of level 2, so no partner for the dragged level 1 unit and not among the expected marks.
    Place(2, {6, 4});
    Hold({2, 2}, {4, 2});
    std::vector<std::pair<HighlightType, Vector2Int>> marks;
    for (auto [entity, mark, place] : world.Filter<HighlightTileComponent, PositionComponent>())
        marks.emplace_back(mark.HighlightType, place.Position);
    const decltype(marks) expected{{HighlightType::UnitPlace, {4, 2}}, {HighlightType::PossibleMerge, {6, 0}}};
    EXPECT_TRUE(std::ranges::is_permutation(marks, expected));
    Game().Up();
    EXPECT_FALSE(world.Any<HighlightTileComponent>());
}

TEST_F(Dragging, UnderTheTutorialsSwitchTheMarksStandStillUntilADropAfterIt) {
    World& world = StartBattle(Lane);
    Place(1, {2, 2});
    Place(1, {6, 0});
    Place(1, {6, 4});
    const auto marks = [&] {
        std::vector<std::pair<HighlightType, Vector2Int>> shown;
        for (auto [entity, mark, place] : world.Filter<HighlightTileComponent, PositionComponent>())
            if (mark.HighlightInstance)
                shown.emplace_back(mark.HighlightType, place.Position);
        return shown;
    };
    Hold({2, 2}, {4, 2});
    const auto before = marks();
    ASSERT_EQ(before.size(), 3u);

    const Entity lock = world.Create(TutorialDisableFieldHighlightsComponent{});
    Game().Glide(At({4, 4}), 0.2);
    EXPECT_TRUE(std::ranges::is_permutation(marks(), before));
    Game().Up();
    // Another level 1 unit, which would get a mark of its own if the marks were still updated.
    Place(1, {7, 2});
    Hold({4, 4}, {3, 3});
    EXPECT_TRUE(std::ranges::is_permutation(marks(), before));
    Game().Up();

    world.Destroy(lock);
    Game().Wait(0.5);
    EXPECT_TRUE(std::ranges::is_permutation(marks(), before));
    // Removing the lock did not clear the marks; the press and release on the unit at {3, 3} make
    // the drop that does.
    TapCell({3, 3});
    EXPECT_TRUE(marks().empty());
}

TEST_F(Dragging, TheLandingCellMarkFollowsOnlyWithTheFinger) {
    World& world = StartBattle(Lane);
    Place(1, {2, 2});
    // Switches the colliders that the pointer's ray can hit, which puts the finger over nothing
    // without moving it.
    const auto pointsAtNothing = [](bool nothing) {
        for (const auto& collider : Scene::Current().Root().GetComponentsInChildren<BoxCollider>())
            collider->SetEnabled(!nothing);
    };
    Hold({2, 2}, {4, 2});
    const Entity lock = world.Create(TutorialDisableFieldHighlightsComponent{});
    Game().Glide(At({4, 4}), 0.2);
    ASSERT_THAT(ShownMarks(HighlightType::UnitPlace), testing::ElementsAre(Vector2Int(4, 2)))
        << "held still under the switch";

    // The finger is down all along, but while its ray finds nothing no event comes, and the mark waits for one.
    pointsAtNothing(true);
    world.Destroy(lock);
    Game().Wait(0.2);
    EXPECT_THAT(ShownMarks(HighlightType::UnitPlace), testing::ElementsAre(Vector2Int(4, 2)));
    pointsAtNothing(false);
    // The finger has not moved, but its ray hits a cell again, and the mark catches up from {4, 2}
    // to {4, 4}.
    Game().Wait(0.1);
    EXPECT_THAT(ShownMarks(HighlightType::UnitPlace), testing::ElementsAre(Vector2Int(4, 4)));
    Game().Up();
    EXPECT_EQ(Warriors(), "1@4,4");
    EXPECT_THAT(ShownMarks(HighlightType::UnitPlace), testing::IsEmpty());
}

TEST_F(Dragging, TowerPlaceMarksGoOnlyWhenAUnitThatMayStandOnATowerIsLetGo) {
    World& world = StartBattle(R"({"biome": "Meadow",
        "map": ["G + + + +", ". . . . .", ". . . . .", ". . . . I", ". . . . .", "+ + . . .", "T + . . ."]})");
    world.Get<HealthComponent>(world.First<TowerComponent>()).CurrentHealth = 0;
    const Entity unit = Place(1, {2, 0});
    Place(2, {4, 0});
    Hold({2, 0}, {2, 1});
    ASSERT_THAT(ShownMarks(HighlightType::ArcherPlace), testing::ElementsAre(Vector2Int(3, 4)));

    // Still in the hand, but no longer one who may stand on a tower: neither the frames after nor his drop take it.
    world.Remove<CanPlaceOnBuildingsComponent>(unit);
    Game().Glide(At({2, 2}), 0.2);
    Game().Up();
    Game().Wait(0.3);
    EXPECT_EQ(Warriors(), "1@2,2 2@4,0");
    EXPECT_THAT(ShownMarks(HighlightType::ArcherPlace), testing::ElementsAre(Vector2Int(3, 4)));

    // This unit may still stand on a tower, so letting it go removes the mark that the first drop
    // left.
    DragCell({4, 0}, {4, 1});
    EXPECT_THAT(ShownMarks(HighlightType::ArcherPlace), testing::IsEmpty());
}

} // namespace
} // namespace Quillmere
