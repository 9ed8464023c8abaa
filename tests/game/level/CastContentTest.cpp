/*
 * Plays the animators of real templates through the triggers and flags they get in a game and
 * checks which clip events arrive, when, and in which state they end. ListenTo puts an Ear on the
 * animator's object, and the Ear collects the events in order while Wait lets time pass. It has to
 * be attached before the first trigger, or early events would be missed.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Animatable.h"
#include "game/frame/tables/Tables.h"
#include "game/services/Prelude.h"
#include "support/RuntimeTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;

struct Ear final : Component, ClipListener {
    // The text of an event tells more than its name, so the name is recorded only when the text is
    // empty.
    void OnClipEvent(const ClipEvent& event) override { Heard.push_back(event.Text.empty() ? event.Name : event.Text); }
    std::vector<std::string> Heard;
};

// The shipped animators, as the game's systems drive them.
class CastContentTest : public Testing::RuntimeTest {
protected:
    CastContentTest() { RegisterComponentTypes(); }

    static Animator& AnimatorOf(std::string_view path) {
        return *Template::Require(path).Instantiate().GetComponentInChildren<Animator>();
    }

    // Stands in for the listeners that the template brings, which need a battle.
    static Ear& ListenTo(Animator& animator) {
        // The loop ends once no listener is found, so it relies on Destroy taking the component
        // off the object at once. ClipListener is no Component itself, hence the cast across to
        // the other base.
        while (auto* listener = animator.Object().GetComponent<ClipListener>())
            dynamic_cast<Component&>(*listener).Destroy();
        return animator.Object().AddComponent<Ear>();
    }
};

TEST_F(CastContentTest, BothFormsOfAWarriorStrikeAsTheDamageFallsAndStopWhenToldTo) {
    const GameObject& warrior = Template::Require("Prefabs/Units/Warrior7").Instantiate();
    // Forms that are switched off are included, and each is activated before it is driven.
    for (Animator* form : warrior.GetComponentsInChildren<Animator>(Search::IncludeInactive)) {
        SCOPED_TRACE(form->Object().Name());
        const Ear& ear = ListenTo(*form);
        form->Object().SetActive(true);
        form->SetTrigger("Merge");
        Wait(1);
        form->SetBool("Attack", true);
        Wait(1.9f);
        // The second strike has begun by 1.9 seconds but lands only in the next 0.1, which pins
        // the moment of its OnHit.
        EXPECT_THAT(ear.Heard, ElementsAre("OnStartHit", "OnHit", "OnStartHit"));
        Wait(0.1f);
        EXPECT_EQ(ear.Heard.back(), "OnHit");
        form->SetBool("Attack", false);
        form->SetBool("Idle", true);
        Wait(2);
        // Still the four events of two strikes, so two seconds without the attack brought no
        // further one.
        EXPECT_EQ(ear.Heard.size(), 4);
        EXPECT_EQ(form->StateName(), "Idle");
    }
}

TEST_F(CastContentTest, EveryEnemyFinishesDyingWhateverElseItIsTold) {
    const auto enemies = Resources::List("Prefabs/Level/Enemies", ".json");
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(enemies.empty());
    for (const std::string& path : enemies) {
        // Only the figure: the whole enemy would ask the configuration for its chest.
        GameObject& content = Template::Duplicate(Template::Require(path).Prototype().Child(0), nullptr);
        Animator& animator = content.RequireComponent<Animator>();
        // Three more triggers follow the first Death, and none may pull the figure out of its last
        // state.
        for (const char* trigger : {"LookAround", "Hit_0", "Hit_1", "Death", "Hit_0", "Idle", "Death"}) {
            animator.SetTrigger(trigger);
            Wait(0.1f);
        }
        EXPECT_EQ(animator.StateName(), "death") << path;
        EXPECT_GT(animator.NormalizedTime(), 1) << path;
    }
}

TEST_F(CastContentTest, AChestReportsItsOpeningOnceAndThenHides) {
    Animator& chest = AnimatorOf("Prefabs/Chests/Silver");
    const Ear& ear = ListenTo(chest);
    chest.SetTrigger("RewardScr");
    Wait(4);
    chest.SetTrigger("Hide");
    Wait(2);
    EXPECT_THAT(ear.Heard, ElementsAre("Open", "Finish"));
    EXPECT_EQ(chest.Object().Child(0).LocalScale(), Vector3(0));
}

TEST_F(CastContentTest, TheCatapultLetsGoOnlyWhenItFires) {
    Animator& catapult = AnimatorOf("Prefabs/Level/Props/Catapult");
    const Ear& ear = ListenTo(catapult);
    for (const char* trigger : {"Charge", "Charge", "Charge", "Fire"}) {
        // Checked before each trigger, so the three charges are proved silent before Fire is set.
        EXPECT_TRUE(ear.Heard.empty());
        catapult.SetTrigger(trigger);
        Wait(1);
    }
    EXPECT_THAT(ear.Heard, ElementsAre("StartFly"));
    EXPECT_EQ(catapult.StateName(), "Idle");
}

} // namespace
} // namespace Quillmere
