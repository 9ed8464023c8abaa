#pragma once

#include "engine/audio/AudioSource.h"
#include "game/audio/SoundEffect.h"
#include "game/audio/Sounds.h"
#include "game/services/Service.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmere {

// Plays all sound of the game by name: the music on a source of its own, effects on a pool of sources. It lives as
// long as the application, so the music goes on between levels; each game scene registers it as a service again.
class AudioManager final : public IService {
public:
    // The application's one manager, made at the first call.
    static AudioManager& Create();
    AudioManager();

    // Raised with the name of each sound that starts, also while it is muted.
    Event<std::string_view> Played;

    // An effect that already sounds as often as it may is dropped, and so is one that cannot be loaded. The music
    // that is playing already just goes on.
    void Play(std::string_view name, float volumeMultiplier = 1);
    // Plays one chosen variant instead of the next of the shuffle.
    void Play(std::string_view name, int index);
    void RestartMusic();

    void EnableMusic(bool isEnable);
    void EnableSounds(bool isEnable);
    void EnableFieldSounds(bool enable);
    // Lowers the music while a full screen is in, and brings it back.
    void MusicFade(bool isIn);

    void OnUpdate() override;
    // Ends all effects, but not the music.
    void OnApplicationPause();

private:
    struct BusySource {
        AudioSource* Source;
        SoundEffect* Effect;
    };

    SoundEffect* GetSoundEffect(std::string_view name);
    void Start(std::string_view name, std::optional<int> index, float volumeMultiplier);
    AudioSource& TakeSource();

    // Which variant plays must not change the game's rolls.
    RandomGenerator _random;
    // An effect that could not be loaded is kept as nothing.
    std::map<std::string, std::optional<SoundEffect>, std::less<>> _effects;
    AudioSource _musicSource;
    SoundEffect* _currMusic = nullptr;
    std::deque<AudioSource> _soundSources;
    std::vector<AudioSource*> _freeSoundSources;
    std::vector<BusySource> _busySoundSources;
};

} // namespace Quillmere
