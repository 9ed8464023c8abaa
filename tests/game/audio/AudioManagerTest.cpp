/*
 * Drives the audio manager against a device that records instead of sounding, and checks which
 * clips start, at what gain, and which voices remain. The fixture supplies one effect each for the
 * field, interface and music mixers. A test plays effects by name, lets time pass, and then reads
 * the device's running voices and its list of starts. Tests that compare the whole list of starts
 * depend on the order of calls, since it keeps growing until it is emptied.
 */
#include "game/audio/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "game/audio/AudioConfig.h"
#include "game/data/Data.h"
#include "support/RuntimeTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Remembers what it is told.
struct ListeningDevice final : AudioDevice {
    struct Voice {
        std::string Clip;
        float Gain = 0;
    };

    void Play(int voice, const AudioClip& clip, float gain, bool) override {
        // The stem turns a clip's path into a bare name such as "tick". Starting on a number that
        // is already in the map replaces its entry, so Voices can stay smaller than Started.
        Voices[voice] = {Started.emplace_back(std::filesystem::path(clip.File).stem()), gain};
    }
    // Throws when the number has no voice, so a gain change sent to a stopped voice fails the
    // test.
    void SetGain(int voice, float gain) override { Voices.at(voice).Gain = gain; }
    void Stop(int voice) override { Voices.erase(voice); }

    float GainOf(const std::string& clip) const {
        for (const auto& [number, voice] : Voices)
            if (voice.Clip == clip)
                return voice.Gain;
        throw std::runtime_error(clip + " is not playing");
    }

    std::map<int, Voice> Voices;
    std::vector<std::string> Started;
};

// A base of its own, so that the device outlives the runtime.
struct WithDevice {
    ListeningDevice Device;
};

class AudioManagerTest : protected WithDevice, public Testing::RuntimeTest {
protected:
    AudioManagerTest() {
        AudioMixer::Current().SetDevice(&Device);
        Data::Create();
        Data::Configs().Audio.Set(Resources::LoadJson("Audio/AudioConfig").As<AudioConfig>());
        for (const char* clip : {"a", "b", "c", "tick", "tune"})
            AddAsset(clip, R"({"seconds": 2})");
        AddAsset("Audio/SoundEffects/Hit", R"({"mixer": "Field", "volume": 0.5, "clips": ["a", "b", "c"]})");
        AddAsset("Audio/SoundEffects/Tick", R"({"mixer": "Interface", "countMax": 2, "clips": ["tick"]})");
        AddAsset("Audio/SoundEffects/Tune",
                 R"({"mixer": "Music", "isMusic": true, "isLooped": true, "clips": ["tune"]})");
    }

    void Play(std::string_view name, int times) {
        for (int i = 0; i < times; ++i)
            Audio.Play(name);
    }
    void Listen(float seconds) {
        Wait(seconds);
        Audio.OnUpdate();
    }

    // Initialised before the constructor's body runs, so the manager already exists when the
    // device, the data and the assets are set up.
    AudioManager& Audio = AudioManager::Create();
};

TEST_F(AudioManagerTest, AnEffectAtItsLimitWaitsForAPlayToEndAndReusesItsSource) {
    Play("Tick", 3);
    // The clips last 2 seconds: at 1.9 both plays still count against the limit of 2, while at 2.1
    // they have ended.
    Listen(1.9f);
    Audio.Play("Tick");
    EXPECT_THAT(Device.Started, SizeIs(2));

    Listen(0.2f);
    Audio.Play("Tick");
    EXPECT_THAT(Device.Started, SizeIs(3));
    EXPECT_THAT(Device.Voices, SizeIs(2));
}

TEST_F(AudioManagerTest, VariantsAreShuffledWithoutTouchingTheGamesRolls) {
    // A copy taken before the plays. If shuffling drew from the shared generator, the two would
    // give different values afterwards.
    RandomGenerator untouched = Random::Shared();
    std::set<std::vector<std::string>> orders;
    for (int cycle = 0; cycle < 6; ++cycle) {
        Play("Hit", 3);
        EXPECT_THAT(Device.Started, testing::UnorderedElementsAre("a", "b", "c"));
        orders.insert(std::exchange(Device.Started, {}));
    }
    // With all six orders of three clips equally likely, six cycles would agree by chance once in
    // 6^5 = 7776 runs.
    EXPECT_GT(orders.size(), 1u);
    EXPECT_EQ(Random::Value(), untouched.Value());

    Audio.Play("Hit", 1);
    // An index past the end takes the last clip: 7 gives "c", where wrapping around would give 7 %
    // 3 = 1, "b".
    Audio.Play("Hit", 7);
    EXPECT_THAT(Device.Started, ElementsAre("b", "c"));
}

TEST_F(AudioManagerTest, MusicGoesOnUntilItIsRestartedAndAPauseEndsOnlyTheEffects) {
    Play("Tune", 2);
    Play("Tick", 2);
    Running.SetPaused(true);
    EXPECT_THAT(Device.Voices, SizeIs(1));
    EXPECT_EQ(Device.GainOf("tune"), 1);

    Running.SetPaused(false);
    // Starts although two ticks were played before, because the pause ended those and freed both
    // places.
    Audio.Play("Tick");
    Audio.RestartMusic();
    EXPECT_THAT(Device.Started, ElementsAre("tune", "tick", "tick", "tick", "tune"));
}

TEST_F(AudioManagerTest, SwitchesAndFullScreensChangeWhatIsPlaying) {
    Audio.Play("Tune");
    Audio.Play("Tick", 0.8f);
    // The whole number picks the clip, here "a", whereas the 0.8f above sets a volume.
    Audio.Play("Hit", 0);
    EXPECT_EQ(Device.GainOf("a"), 0.5f);

    Audio.EnableFieldSounds(false);
    Audio.MusicFade(true);
    EXPECT_EQ(Device.GainOf("a"), 0);
    EXPECT_EQ(Device.GainOf("tick"), 0.8f);
    // With the time scale at zero the fade must still advance, or the gain would stay at 1.
    Time::SetScale(0);
    Wait(0.25f);
    const float faded = Device.GainOf("tune");
    EXPECT_THAT(faded, testing::AllOf(testing::Gt(0), testing::Lt(0.6)));

    Audio.EnableSounds(false);
    // The field switch is on again, but "a" stays mute because the switch for all sounds is off.
    // The voices keep running at gain 0; had they been stopped, GainOf would throw.
    Audio.EnableFieldSounds(true);
    Audio.MusicFade(false);
    Wait(0.5f);
    EXPECT_EQ(Device.GainOf("a"), 0);
    EXPECT_EQ(Device.GainOf("tick"), 0);
    // Half a second brings the music halfway back: from 0.5 it would be at 0.75.
    EXPECT_NEAR(Device.GainOf("tune"), (faded + 1) / 2, 0.02);

    Audio.EnableSounds(true);
    Audio.EnableMusic(false);
    EXPECT_EQ(Device.GainOf("a"), 0.5f);
    Wait(0.6f);
    EXPECT_EQ(Device.GainOf("tune"), 0);
    Audio.EnableMusic(true);
    // The fade back ran on while the music was off, 0.5 + 0.6 seconds in all, so the gain is full
    // at once.
    EXPECT_EQ(Device.GainOf("tune"), 1);
}

TEST_F(AudioManagerTest, AMissingEffectOrClipIsDroppedAndLoggedOnce) {
    AddAsset("Audio/SoundEffects/Hollow", R"({"mixer": "Field", "clips": ["nowhere"]})");

    Play("Unheard", 2);
    Play("Hollow", 2);

    EXPECT_THAT(Device.Started, IsEmpty());
    // Two plays of each give one error each: the first names the effect, the second the clip that
    // the effect lists.
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("Unheard"), HasSubstr("nowhere")));
}

} // namespace
} // namespace Quillmere
