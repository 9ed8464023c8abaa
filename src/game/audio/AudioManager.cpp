/*
 * Starts sounds by name and reuses the sources they play on. A name leads to a cached SoundEffect,
 * which either becomes the music on its own source or takes a source from the pool. OnUpdate gives
 * that source back and lowers the effect's count once the sound has ended, so effects with a limit
 * depend on it being called. The switches and fades act on the mixer and leave the sources alone.
 */
#include "game/audio/AudioManager.h"

#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "game/audio/AudioConfig.h"
#include "game/config/Configs.h"
#include "game/data/Data.h"

namespace Quillmere {
namespace {

constexpr float MusicFadeSeconds = 0.2f;
constexpr float MusicReturnSeconds = 1;

const AudioConfig& Config() {
    return *Data::Configs().Audio;
}

void SetAudible(const std::string& volumeTag, bool isAudible) {
    // A tag that the mixer lacks yields an empty list, so nothing changes. A level of 0 decibels
    // means unchanged loudness, not silence.
    for (const AudioBus bus : Config().MasterMixer.GetOr(volumeTag, {}))
        AudioMixer::Current().SetVolume(bus, isAudible ? 0 : Config().MuteValue);
}

std::optional<SoundEffect> LoadEffect(std::string_view name) {
    try {
        if (const Json asset = Resources::LoadJson(fmt::format("Audio/SoundEffects/{}", name)))
            return SoundEffect(asset);
        Log::Error("Sound effect not found: {}", name);
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
    }
    return std::nullopt;
}

// The manager's ear in the scene, which is where pauses are announced.
class PauseListener final : public Component {
public:
    void OnApplicationPause(bool paused) override {
        if (paused)
            AudioManager::Create().OnApplicationPause();
    }
};

} // namespace

AudioManager& AudioManager::Create() {
    return Context::Get<AudioManager>();
}

AudioManager::AudioManager() {
    GameObject& object = GameObject::Create("AudioManager");
    object.AddComponent<PauseListener>();
    Scene::Current().KeepAcrossLoads(object);
    // The result is ignored: the call only puts the click into the cache, so the first press does
    // not have to load it.
    GetSoundEffect(Sounds::ButtonClick);
    // One source waits from the start, so the first sound finds it ready.
    _freeSoundSources.push_back(&_soundSources.emplace_back());
}

void AudioManager::Play(std::string_view name, float volumeMultiplier) {
    Start(name, std::nullopt, volumeMultiplier);
}

void AudioManager::Play(std::string_view name, int index) {
    Start(name, index, 1);
}

void AudioManager::RestartMusic() {
    if (_currMusic)
        _currMusic->Play(_musicSource, _random, 1);
}

void AudioManager::EnableMusic(bool isEnable) {
    SetAudible(Config().MusicVolumeTag, isEnable);
}

void AudioManager::EnableSounds(bool isEnable) {
    SetAudible(Config().SoundVolumeTag, isEnable);
}

void AudioManager::EnableFieldSounds(bool enable) {
    AudioMixer::Current().TransitionTo(enable ? Config().DefaultSounds : Config().NoFieldSounds, 0);
}

void AudioManager::MusicFade(bool isIn) {
    AudioMixer::Current().TransitionTo(isIn ? Config().FadedMusic : Config().DefaultMusic,
                                       isIn ? MusicFadeSeconds : MusicReturnSeconds);
}

void AudioManager::OnUpdate() {
    // The predicate also does the returning. It runs once for each entry, so a source enters the
    // free list once for each sound it played.
    std::erase_if(_busySoundSources, [this](const BusySource& busy) {
        if (busy.Source->IsPlaying())
            return false;
        busy.Effect->FreeOne();
        _freeSoundSources.push_back(busy.Source);
        return true;
    });
}

void AudioManager::OnApplicationPause() {
    for (const BusySource& busy : _busySoundSources)
        busy.Source->Stop();
    // Collects the stopped sources and frees their effects' counts at once, without waiting for
    // the next frame.
    OnUpdate();
}

SoundEffect* AudioManager::GetSoundEffect(std::string_view name) {
    // A failed load is stored as well, so a missing asset is logged once and not looked for again
    // at each play. Map entries stay where they are as others are added, which keeps the pointers
    // in _currMusic and _busySoundSources valid.
    auto found = _effects.find(name);
    if (found == _effects.end())
        found = _effects.emplace(name, LoadEffect(name)).first;
    return found->second ? &*found->second : nullptr;
}

void AudioManager::Start(std::string_view name, std::optional<int> index, float volumeMultiplier) {
    SoundEffect* effect = GetSoundEffect(name);
    // The last test keeps music that is asked for again from starting over; RestartMusic is the
    // way to force that.
    if (!effect || !effect->IsCanPlay() || effect == _currMusic)
        return;

    if (effect->IsMusic()) {
        _currMusic = effect;
        RestartMusic();
    } else {
        AudioSource& source = TakeSource();
        if (index)
            effect->Play(source, *index, volumeMultiplier);
        else
            effect->Play(source, _random, volumeMultiplier);
        _busySoundSources.push_back({&source, effect});
    }
    Played.Raise(name);
}

AudioSource& AudioManager::TakeSource() {
    // A deque that grows at its end leaves its elements in place, so the source pointers held in
    // the free and busy lists stay valid. A vector could move them.
    if (_freeSoundSources.empty())
        return _soundSources.emplace_back();
    AudioSource& source = *_freeSoundSources.back();
    _freeSoundSources.pop_back();
    return source;
}

} // namespace Quillmere
