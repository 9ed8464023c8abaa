#pragma once

#include "engine/audio/AudioDevice.h"

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace Host {

// Plays through SDL_mixer, one channel for each voice. A clip's samples are read when it is first played, and kept.
class SdlAudioDevice final : public Engine::AudioDevice {
public:
    // Null when there is no sound device to be had; the game then plays in silence.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;

    void Play(int voice, const Engine::AudioClip& clip, float gain, bool loop) override;
    void SetGain(int voice, float gain) override;
    void Stop(int voice) override;

    // Holds everything, the music too, where it is: for as long as the window is minimised.
    void SetPaused(bool paused);

private:
    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    SdlAudioDevice() = default;
    Mix_Chunk* Load(const std::string& file);
    void ReserveChannel(int voice);

    std::map<std::string, Chunk> _chunks;
    int _channelCount = 0;
};

} // namespace Host
