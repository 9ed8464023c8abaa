/*
 * Plays a bomb drag through a hand-picked set of systems and checks how the catapult, the
 * highlight and the target respond. SetUp starts the battle, pauses the game's own pipeline and
 * lets the timer run this one instead. A test holds the bomb over a cell with HoldOver, looks at
 * the state while the finger is still down, then lifts it and lets frames pass. Checks on the
 * carried state therefore have to come before Up.
 */
#include "engine/animation/Animator.h"
#include "engine/ecs/SystemList.h"
#include "engine/render/Model.h"
#include "engine/scene/Scene.h"
#include "game/combat/animation/UnitAnimationSystems.h"
#include "game/combat/attack/AttackSystems.h"
#include "game/combat/dynamite/DynamiteSystems.h"
#include "game/combat/unattached/AttackAidSystems.h"
#include "game/combat/unattached/CatapultAnimationSystem.h"
#include "game/field/FieldSystems.h"
#include "game/field/UpkeepSystems.h"
#include "game/field/drag/DragPlaceSystems.h"
#include "game/field/drag/DragSystem.h"
#include "game/field/drag/PlaceWarriorSystem.h"
#include "game/field/input/InputSystem.h"
#include "game/services/GlobalEventDispatcher.h"
#include "game/services/GlobalEvents.h"
#include "game/services/Timer.h"
#include "support/CombatTest.h"

namespace Quillmere {
namespace {

using Cell = Vector2Int;

constexpr Cell Store{2, 2};
constexpr Cell Foe{4, 2};

// A battle with a bomb, run by a pipeline that has the catapult and the attack highlight.
class OtherPipeline : public Testing::CombatTest {
protected:
    void SetUp() override {
        // The last line of the map is row 0, so the "s" stands in row 4, column 2, which is Foe,
        // and the catapult in row 0, column 4.
        World& world = StartBattle(R"({"biome": "Meadow", "legend": {"U": {"object": "Catapult"}}, "map": [
            "G + + + +", ". . . . .", ". . s . .", ". . . . .", ". . . . .", "+ + . . .", "T + . . U"]})");
        PlaceBomb(1, Store);
        HealthOn(Foe) = 1000;
        Bomb = world.Get<GameObjectComponent>(UnitOn(Store)).GameObject;

        // The game's own pipeline rests, but its input system still turns the pointer into touches.
        Service::GlobalEvent().Dispatch(ApplicationPauseChangedEvent{true});
        _systems.emplace(world);
        Add<OccupiedMapSystem, DragSystem, BombDragPlaceSystem, HighlightAttackSystem, ExplodeDynamiteSystem,
            PlaceWarriorSystem, DamageSystem, ProceduralAnimationsSystem, CatapultAnimationSystem, SpawnOnDestroySystem,
            CleanupDestroyedSystem, InputCleanupSystem>();
        Service::Timer().AddUpdateListener({_running, [this] { _systems->Run(); }});
    }

    void HoldOver(Cell cell) {
        Game().Down(At(Store));
        Game().Glide(At(cell), 0.6);
    }
    static const CatapultObjectLinksComponent& Catapult() {
        return BattleWorld().GetFirst<CatapultObjectLinksComponent>();
    }
    static bool IsLoaded() { return Catapult().BulletContainer->GetComponentInChildren<Model>() != nullptr; }

    // The attack highlight's cells as "row,column=green".
    static std::vector<std::string> Marks() {
        std::vector<std::string> marks;
        // Highlight models are recognised by tint alone, so another model with red 0 and alpha 0.5
        // would be listed too. Flooring turns a position within a cell into its row (z) and column
        // (x).
        for (const auto& model : Scene::Current().Root().GetComponentsInChildren<Model>())
            if (const Vector3 at = model->Object().Position(); model->Tint.R == 0 && model->Tint.A == 0.5f)
                marks.push_back(fmt::format("{},{}={}", std::floor(at.z), std::floor(at.x), model->Tint.G));
        return marks;
    }

    Handle<GameObject> Bomb;

private:
    template <class... Systems>
    void Add() {
        (_systems->Add<Systems>(), ...);
    }

    std::optional<SystemList> _systems;
    // Declared after _systems and so destroyed before it, which keeps the list alive for as long
    // as the listener holds on to this scope.
    Scope _running;
};

TEST_F(OtherPipeline, TheCatapultAimsAtTheFingerAndItsBulletDealsTheDamageAsItLands) {
    HoldOver(Foe);
    EXPECT_FALSE(Bomb->IsActiveSelf());
    EXPECT_TRUE(IsLoaded());
    // From the catapult at row 0, column 4 to Foe it is -2 columns along x and +4 rows along z.
    EXPECT_LT(glm::distance(Catapult().Content->Forward(), glm::normalize(Vector3(-2, 0, 4))), 0.2f);

    Game().Up();
    World& world = BattleWorld();
    Await([&] { return world.Any<CatapultBulletComponent>(); });
    const Vector3 aim = world.Get<DirectMovementAnimationComponent>(world.First<CatapultBulletComponent>()).To;
    EXPECT_EQ(Vector2(aim.z, aim.x), Vector2(Foe) + 0.5f);
    EXPECT_FALSE(IsLoaded());
    Await([&] { return !world.Any<CatapultBulletComponent>(); });
    // The wait stops as soon as the bullet is gone, when health is still whole; the loss of 100
    // shows one frame later.
    EXPECT_EQ(HealthOn(Foe).Value(), 1000);
    Game().Frames(1);
    EXPECT_EQ(HealthOn(Foe).Value(), 900);
    EXPECT_FALSE(Bomb);
}

TEST_F(OtherPipeline, ADropOnNothingUnloadsTheCatapultAndShowsTheBombAgain) {
    HoldOver({2, 4});
    Game().Up();
    Game().Wait(1);
    EXPECT_FALSE(IsLoaded());
    EXPECT_TRUE(Bomb->IsActiveSelf());
    EXPECT_TRUE(On<BombComponent>({2, 4}));
}

TEST_F(OtherPipeline, AnExplosionWithoutAFullHitEndsWithTheBulletStillInTheCatapult) {
    // With a quarter of the usual 100, the hit takes 25 and leaves 975.
    std::ranges::fill(BattleWorld().GetFirst<DamageModifiersComponent>().Modifiers, 0.25f);
    HoldOver(Foe);
    Game().Up();
    Await([] { return !BattleWorld().Any<DynamiteExplosionComponent>(); });
    EXPECT_TRUE(IsLoaded());
    EXPECT_EQ(HealthOn(Foe).Value(), 975);
}

TEST_F(OtherPipeline, TheHighlightShowsTheCarriedUnitsReachOnTheFieldUntilTheDrop) {
    HoldOver({3, 0});
    // The carried cell is full green and its neighbours half. Only three neighbours appear because
    // column 0 is the edge of the field.
    EXPECT_THAT(Marks(), testing::UnorderedElementsAre("3,0=1", "2,0=0.5", "4,0=0.5", "3,1=0.5"));
    Game().Up();
    EXPECT_THAT(Marks(), testing::IsEmpty());
}

} // namespace
} // namespace Quillmere
