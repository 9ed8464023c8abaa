/*
 * Launches a small level and drives the animators of its gates, wall and portal by triggers, then
 * checks the resulting state names and how many models are still shown. The gates scenario runs
 * once for each of two object names; the name goes into the level's legend and is also the child
 * that the test looks up.
 */
#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "engine/scene/Scene.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/level/GameLevel.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

class WorldArtTest : public Testing::GameTest {
protected:
    GameObject& Start(std::string_view gates) {
        SetLevel(fmt::format(R"({{"legend": {{"G": {{"object": "{}", "chest": "wooden"}}}},
                                  "map": ["+ G + + +", ". . . . .", ". . . . .", "+ + . + +", "T + . P +"]}})",
                             gates));
        Launch();
        EXPECT_TRUE(Game().WaitUntil([] { return Scene::Current().Find<Quillmere::GameLevel>(); }, 30));
        Game().Frames(2);
        return Scene::Current().Find<Quillmere::GameLevel>()->Object();
    }

    static Animator& AnimatorOf(const GameObject& level, std::string_view name) {
        return *level.FindChild(name)->GetComponentInChildren<Animator>();
    }

    static std::size_t VisiblePieces(const Animator& animator) {
        ModelList pieces;
        CollectModels(animator.Object(), LayerMasks::All, pieces);
        return pieces.Instances().size();
    }
};

class GatesArtTest : public WorldArtTest, public testing::WithParamInterface<const char*> {};

TEST_P(GatesArtTest, DefeatedGatesStayBrokenUntilClaimedAndAreGoneWhenTheFallTimeIsUp) {
    const GameObject& level = Start(GetParam());
    Animator &gates = AnimatorOf(level, GetParam()), &wall = AnimatorOf(level, "Wall");

    // Both triggers are set before a frame runs, and another hit follows a second later; neither
    // hit may win over "death" or hide the broken pieces.
    gates.SetTrigger("Hit_0");
    gates.SetTrigger("Death");
    Game().Wait(1);
    gates.SetTrigger("Hit_1");
    Game().Wait(1);
    EXPECT_EQ(gates.StateName(), "death");
    EXPECT_GT(VisiblePieces(gates), 0u);

    gates.SetTrigger("DeathForButton");
    wall.SetTrigger("Death");
    Game().Wait(Quillmere::Data::Configs().GameConfig->GatesFallDelay);
    // The sum of the two counts is zero only if no model is left under the gates and none under
    // the wall.
    EXPECT_EQ(VisiblePieces(gates) + VisiblePieces(wall), 0u);
}

INSTANTIATE_TEST_SUITE_P(Both, GatesArtTest, testing::Values("Gates", "GatesBoss"));

TEST_F(WorldArtTest, ThePortalFinishesItsDeliveryBeforeItGoesDark) {
    Animator& portal = AnimatorOf(Start("Gates"), "Portal");
    portal.SetTrigger("Spawn");
    // Disable arrives while the spawn is still pending: "off" may follow only after the spawn
    // state has run out.
    portal.SetTrigger("Disable");
    Game().Frames(5);
    EXPECT_EQ(portal.StateName(), "spawn");
    Game().Wait(1);
    EXPECT_EQ(portal.StateName(), "off");
    portal.SetTrigger("Enable");
    Game().Frames(2);
    EXPECT_EQ(portal.StateName(), "on");
}

} // namespace
