/*
 * Maps the game's voices straight onto SDL_mixer's channels of the same number, adding channels as
 * higher voices turn up and caching decoded sounds by file name.
 */
#include "host/SdlAudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Host {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    constexpr int sampleRate = 44100;
    constexpr int bufferFrames = 1024;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    if (Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferFrames) != 0) {
        // Undoes the initialisation above, since no object exists yet whose destructor would do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice);
}

SdlAudioDevice::~SdlAudioDevice() {
    // The chunks must be freed while the mixer is open; left to the member's own destruction, they
    // would go after it had closed.
    _chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Play(int voice, const Engine::AudioClip& clip, float gain, bool loop) {
    // The old sound ends even if the new one cannot be loaded.
    Stop(voice);
    if (Mix_Chunk* chunk = Load(clip.File)) {
        // Also makes sure that the channel exists before it is played on.
        SetGain(voice, gain);
        Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
    }
}

void SdlAudioDevice::SetGain(int voice, float gain) {
    ReserveChannel(voice);
    // A gain of 0.5 becomes 64 of SDL_mixer's 128.
    Mix_Volume(voice, Engine::RoundToInt(gain * MIX_MAX_VOLUME));
}

void SdlAudioDevice::Stop(int voice) {
    if (voice < _channelCount)
        Mix_HaltChannel(voice);
}

void SdlAudioDevice::SetPaused(bool paused) {
    constexpr int allChannels = -1;
    if (paused)
        Mix_Pause(allChannels);
    else
        Mix_Resume(allChannels);
}

Mix_Chunk* SdlAudioDevice::Load(const std::string& file) {
    // A failed file keeps its null entry, so it is read and logged once only.
    const auto [entry, isNew] = _chunks.try_emplace(file, nullptr, Mix_FreeChunk);
    if (isNew) {
        if (const auto bytes = Engine::Resources::ReadFile(file))
            entry->second.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
        if (!entry->second)
            Engine::Log::Error("Cannot read the sound {}", file);
    }
    return entry->second.get();
}

void SdlAudioDevice::ReserveChannel(int voice) {
    // Voice 5 needs six channels, as they count from 0.
    if (voice >= _channelCount)
        _channelCount = Mix_AllocateChannels(voice + 1);
}

} // namespace Host
