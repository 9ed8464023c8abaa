#pragma once

#include "engine/audio/AudioMixer.h"
#include "game/services/Prelude.h"

#include <string>
#include <vector>

namespace Quillmere {

// The asset "Audio/AudioConfig": which buses the player's two switches turn off, and how the mix changes while a
// full screen hides the field. Levels are in decibels.
struct AudioConfig {
    // The mixer's volume parameters by name, each with the buses that it sets.
    OrderedMap<std::string, std::vector<AudioBus>> MasterMixer;
    std::string MusicVolumeTag;
    std::string SoundVolumeTag;
    float MuteValue = AudioMixer::SilentDecibels;

    AudioSnapshot DefaultSounds;
    AudioSnapshot NoFieldSounds;
    AudioSnapshot DefaultMusic;
    AudioSnapshot FadedMusic;
};

void FromJson(const Json& json, AudioConfig& config);

} // namespace Quillmere
