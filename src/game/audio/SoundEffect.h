#pragma once

#include "engine/audio/AudioMixer.h"
#include "game/services/Prelude.h"

#include <vector>

namespace Engine {
struct AudioClip;
}

namespace Quillmere {

// One named sound: its variants, how loud it is and on which bus, and how many of it may sound at once.
class SoundEffect {
public:
    // Reads an asset under "Audio/SoundEffects/". Throws a ContentError when it is malformed or a clip is missing.
    explicit SoundEffect(const Json& asset);

    bool IsMusic() const { return _isMusic; }
    bool IsCanPlay() const { return _countMax == 0 || _count < _countMax; }
    // One of its plays has ended.
    void FreeOne() { --_count; }

    void Play(AudioSource& source, const AudioClip& clip, float volumeMultiplier);
    // An index past either end takes the clip at that end.
    void Play(AudioSource& source, int index, float volumeMultiplier);
    // Every variant is heard once, in a random order, before any is repeated.
    void Play(AudioSource& source, RandomGenerator& random, float volumeMultiplier);

private:
    const AudioClip& GetAudioClip(RandomGenerator& random);

    float _volume;
    AudioBus _mixer;
    bool _isMusic;
    bool _isLooped;
    int _countMax;
    int _count = 0;
    std::vector<const AudioClip*> _clips;
    std::vector<const AudioClip*> _availableClips;
};

} // namespace Quillmere
