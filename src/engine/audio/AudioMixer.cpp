/*
 * Keeps two linear gains for each bus, a volume and a level, and multiplies them on request.
 * Decibels are turned into gains on the way in, so fades run on linear values. Whatever changes a
 * gain then has the joined sources refresh theirs, as they pass it on to the device.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// Indexed by the value of AudioBus, so both must keep the same order.
constexpr std::array<std::string_view, 3> BusNames = {"Music", "Field", "Interface"};

float ToGain(float decibels) {
    // For example, -20 decibels give 0.1, while -80 gives exactly 0 and not 0.0001.
    return decibels > AudioMixer::SilentDecibels ? std::pow(10.0f, decibels / 20) : 0;
}

} // namespace

void FromJson(const Json& json, AudioBus& bus) {
    bus = static_cast<AudioBus>(json.AsChoice(BusNames));
}

void FromJson(const Json& json, AudioSnapshot& snapshot) {
    snapshot.Levels.clear();
    for (const auto& [name, level] : json.Members()) {
        const auto found = std::ranges::find(BusNames, name);
        if (found == BusNames.end())
            level.Fail("there is no such bus");
        snapshot.Levels.emplace_back(static_cast<AudioBus>(found - BusNames.begin()), level.As<float>());
    }
}

void AudioMixer::SetVolume(AudioBus bus, float decibels) {
    _buses[static_cast<std::size_t>(bus)].VolumeGain = ToGain(decibels);
    RefreshSources();
}

void AudioMixer::TransitionTo(const AudioSnapshot& snapshot, float seconds) {
    for (const auto& [bus, decibels] : snapshot.Levels) {
        Scope& transition = _buses[static_cast<std::size_t>(bus)].Transition;
        // Ends the bus's earlier fade first, or two routines would write the same level.
        transition.Reset();
        StartRoutine(transition, Fade(bus, ToGain(decibels), seconds));
    }
}

float AudioMixer::Gain(AudioBus bus) const {
    const Bus& state = _buses[static_cast<std::size_t>(bus)];
    // Multiplying gains adds decibels: two of -20 give 0.1 * 0.1 = 0.01, which is -40.
    return state.VolumeGain * state.LevelGain;
}

Routine AudioMixer::Fade(AudioBus bus, float gain, float seconds) {
    float& level = _buses[static_cast<std::size_t>(bus)].LevelGain;
    const float from = level;
    // A duration of 0 skips the loop, and with it the division by `seconds`.
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        level = Lerp(from, gain, elapsed / seconds);
        RefreshSources();
        co_await NextFrame();
    }
    // The last step of the loop falls short of the target, so it is set exactly here.
    level = gain;
    RefreshSources();
}

void AudioMixer::RefreshSources() {
    _sources.ForEach([](AudioSource& source) { source.RefreshGain(); });
}

} // namespace Engine
