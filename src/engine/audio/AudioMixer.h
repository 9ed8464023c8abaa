#pragma once

#include "engine/core/Context.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Roster.h"

#include <array>
#include <utility>
#include <vector>

namespace Engine {

class AudioDevice;
class AudioSource;
class Json;
class Routine;

enum class AudioBus { Music, Field, Interface };
void FromJson(const Json& json, AudioBus& bus);

// Levels in decibels for some of the buses, written as {"Field": -80}. It leaves the other buses as they are.
struct AudioSnapshot {
    std::vector<std::pair<AudioBus, float>> Levels;
};
void FromJson(const Json& json, AudioSnapshot& snapshot);

// The three buses that all sources play through. A bus has a volume, which is the player's to set, and a level, which
// the game moves with snapshots. Both are in decibels, and they add up.
class AudioMixer {
public:
    // This and anything lower is silence.
    static constexpr float SilentDecibels = -80;

    static AudioMixer& Current() { return Context::Get<AudioMixer>(); }

    // The device must outlive the application. Without one, sources play in silence.
    void SetDevice(AudioDevice* device) { _device = device; }

    void SetVolume(AudioBus bus, float decibels);
    // Takes unscaled time, and starts from wherever an earlier transition has got to.
    void TransitionTo(const AudioSnapshot& snapshot, float seconds);

    // The linear factor that the bus applies right now.
    float Gain(AudioBus bus) const;

private:
    friend class AudioSource;
    struct Bus {
        float VolumeGain = 1;
        float LevelGain = 1;
        Scope Transition;
    };

    Routine Fade(AudioBus bus, float gain, float seconds);
    void RefreshSources();

    std::array<Bus, 3> _buses;
    Roster<AudioSource> _sources;
    AudioDevice* _device = nullptr;
    int _voiceCount = 0;
};

} // namespace Engine
