/*
 * Checks which sounds the audio systems request for the components present in a frame. Most cases
 * create two like entities, run a frame and compare the recorded names, so a sound requested per
 * entity would show up twice. The systems run in the order in which the fixture adds them, and the
 * expected strings with several sounds depend on that order. The last test also measures gains,
 * through a device of its own.
 */
#include "game/audio/AudioSystems.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/InputComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/UnitComponents.h"
#include "support/BattleServicesTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;

class AudioSystemsTest : public Testing::BattleServicesTest {
protected:
    AudioSystemsTest() {
        Systems.Add<AudioDragSystem>();
        Systems.Add<AudioHitSystem>();
        Systems.Add<AudioBoxSystem>();
        Systems.Add<AudioExplosionSystem>();
        Systems.Add<AudioDeathSystem>();
        Systems.Add<AudioPrincessSystem>();
    }

    // What a frame with two such entities sounds like, blank-separated.
    template <class... Components>
    std::string Hear() {
        Play(2);
        // Two equal entities, so that a repeated request would be visible. They are destroyed
        // after the frame to keep them out of the next call.
        const Entity entities[] = {Field.Create(Components{}...), Field.Create(Components{}...)};
        Frame();
        for (const Entity entity : entities)
            Field.Destroy(entity);
        return Join(Recorded.TakeSounds(), " ");
    }
};

TEST_F(AudioSystemsTest, EachHappeningSoundsOnceAFrame) {
    using Warrior = ShapeshifterComponent;
    // The extra pair of parentheses keeps the macro from splitting the template arguments at their
    // commas.
    EXPECT_EQ((Hear<Warrior, DragJustStartedComponent>()), "WarriorCarry");
    EXPECT_EQ((Hear<Warrior, JustPlacedOnFieldComponent>()), "WarriorRelease");
    EXPECT_EQ((Hear<Warrior, MergedComponent>()), "WarriorMerge");
    EXPECT_EQ((Hear<BombComponent, DragJustStartedComponent, JustPlacedOnFieldComponent, MergedComponent>()),
              "DynamitePickup DynamiteRelease DynamiteMerge");
    // An explosion under way is silent; the boom comes with its DestroyedComponent.
    EXPECT_EQ((Hear<DynamiteExplosionComponent>()), "");
    EXPECT_EQ((Hear<DynamiteExplosionComponent, DestroyedComponent>()), "DynamiteBoom");
    // The crack comes from the destruction and the second sound from the spawning. The stagecoach
    // reward below carries the same two markers and only cracks.
    EXPECT_EQ((Hear<PortalRewardBoxComponent, JustSpawnedComponent, DestroyedComponent>()),
              "BoxCrack PortalBoxSpawned");
    EXPECT_EQ((Hear<StagecoachRewardComponent, JustSpawnedComponent, DestroyedComponent>()), "BoxCrack");
    EXPECT_EQ((Hear<EnemyComponent, JustDefeatedComponent>()), "EnemyDeath");
    EXPECT_EQ((Hear<BuildingComponent, JustDefeatedComponent>()), "BuildingExplosion");
    EXPECT_EQ((Hear<CageComponent, DestroyedComponent>()), "BuildingExplosion");
    EXPECT_EQ((Hear<GatesUnlockAnimationStarted>()), "BuildingExplosion");
    // With a boss at the gates, the unlock animation gives BossExplosion in place of the
    // BuildingExplosion of the case before.
    EXPECT_EQ((Hear<GatesBossComponent, JustDefeatedComponent, GatesUnlockAnimationStarted>()),
              "BossDeath BossExplosion");
    EXPECT_EQ((Hear<JustBuffedComponent>()), "PrincessKiss");
    // The buff in the same frame adds no PrincessKiss when the one who has just spawned is the
    // baffer.
    EXPECT_EQ((Hear<BafferComponent, JustSpawnedComponent, JustBuffedComponent>()), "PrincessAppear");
}

TEST_F(AudioSystemsTest, WhatTheSaveListsAsDestroyedIsSilent) {
    // The same cage without DestroyedFromSaveComponent sounds BuildingExplosion in the test above.
    EXPECT_EQ((Hear<CageComponent, DestroyedComponent, DestroyedFromSaveComponent>()), "");
    EXPECT_EQ((Hear<PortalRewardBoxComponent, DestroyedComponent, DestroyedFromSaveComponent>()), "");
}

TEST_F(AudioSystemsTest, BoxesThatLandTogetherSoundOnceAndNotAgain) {
    Field.Create(PortalRewardBoxComponent{}, AnimationFinishedComponent{});
    Field.Create(StagecoachRewardComponent{}, AnimationFinishedComponent{});
    // Carries the marker without being a box, so it must neither sound nor lose the marker.
    const Entity bullet = Field.Create(AnimationFinishedComponent{});

    Play(1);

    EXPECT_THAT(Recorded.TakeSounds(), ElementsAre("BoxFall"));
    // The marker has been taken off both boxes, which keeps the next frame from sounding their
    // fall again.
    EXPECT_THAT(Field.Filter<AnimationFinishedComponent>().ToVector(), ElementsAre(bullet));
}

TEST_F(AudioSystemsTest, SwingsFadeTowardsTheScreensEdges) {
    struct Meter final : AudioDevice {
        void Play(int, const AudioClip&, float gain, bool) override { Gains.push_back(gain); }
        void SetGain(int, float) override {}
        void Stop(int) override {}
        std::vector<float> Gains;
    } meter;
    AudioMixer::Current().SetDevice(&meter);
    for (const std::string name : {"AttackMelee", "AttackArcher"})
        AddAsset("Audio/SoundEffects/" + name, R"({"mixer": "Field", "clips": ["Audio/Clips/AttackMelee-1"]})");
    // The order of the rows is the order of the expected gains: row 5 gives 1, row 3 gives 0.76,
    // row 10 gives 0.28 and row 14 gives 0.2.
    for (const float row : {5.0f, 3.0f, 10.0f, 14.0f}) {
        GameObject& visual = GameObject::Create("Warrior");
        visual.SetPosition({2, 0, row});
        // Row 14 alone is not below 12, so its warrior is off the ground and swings with
        // AttackArcher.
        Field.Create(WarriorStartHitEventComponent{
            Field.Create(ShapeshifterComponent{.OnGround = row < 12}, UnitVisualComponent{visual})});
    }
    // A hit whose warrior is the null entity must be passed over: five events, four sounds.
    Field.Create(WarriorStartHitEventComponent{Entity()});

    Frame();
    // The meter is a local, so the mixer has to let go of it before the test returns.
    AudioMixer::Current().SetDevice(nullptr);

    EXPECT_THAT(Recorded.TakeSounds(), ElementsAre("AttackMelee", "AttackMelee", "AttackMelee", "AttackArcher"));
    EXPECT_THAT(meter.Gains, testing::Pointwise(testing::FloatNear(1e-4f), {1.0f, 0.76f, 0.28f, 0.2f}));
}

} // namespace
} // namespace Quillmere
