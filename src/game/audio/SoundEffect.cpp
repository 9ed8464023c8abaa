/*
 * Builds a sound from its asset and plays one of its clips on a source that the caller supplies.
 * The public ways to choose a clip all end in the first Play, which counts the start; the count
 * falls only through FreeOne.
 */
#include "game/audio/SoundEffect.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"

namespace Quillmere {

SoundEffect::SoundEffect(const Json& asset)
    : _volume(asset.Get("volume", 1.0f)), _mixer(asset.Require("mixer").As<AudioBus>()),
      _isMusic(asset.Get("isMusic", false)), _isLooped(asset.Get("isLooped", false)),
      _countMax(asset.Get("countMax", 0)) {
    asset.AllowOnly({"volume", "mixer", "isMusic", "isLooped", "countMax", "clips"});
    for (const Json& path : asset["clips"].Items()) {
        const AudioClip* clip = Resources::Load<AudioClip>(path.AsText());
        if (!clip)
            path.Fail("there is no clip " + path.AsText());
        _clips.push_back(clip);
    }
    if (_clips.empty())
        asset.Fail("a sound needs a clip");
}

void SoundEffect::Play(AudioSource& source, const AudioClip& clip, float volumeMultiplier) {
    ++_count;
    source.Play(clip, _mixer, _volume * volumeMultiplier, _isLooped);
}

void SoundEffect::Play(AudioSource& source, int index, float volumeMultiplier) {
    // The constructor refuses an empty list, so the upper bound is at least 0. With three clips,
    // index 5 plays the last and -1 the first.
    Play(source, *_clips[std::clamp(index, 0, static_cast<int>(_clips.size()) - 1)], volumeMultiplier);
}

void SoundEffect::Play(AudioSource& source, RandomGenerator& random, float volumeMultiplier) {
    Play(source, GetAudioClip(random), volumeMultiplier);
}

const AudioClip& SoundEffect::GetAudioClip(RandomGenerator& random) {
    // Refilled only when used up, so the last clip of one round can also open the next.
    if (_availableClips.empty())
        _availableClips = _clips;
    const auto chosen = _availableClips.begin() + random.Range(0, static_cast<int>(_availableClips.size()));
    // This refers to the clip itself, not to the list entry, so it survives the erase.
    const AudioClip& clip = **chosen;
    _availableClips.erase(chosen);
    return clip;
}

} // namespace Quillmere
