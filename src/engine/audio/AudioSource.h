#pragma once

#include "engine/audio/AudioMixer.h"

namespace Engine {

struct AudioClip;

// Plays one clip at a time through a bus of the mixer. Whether it is still playing follows from the clip's length and
// the frames' unscaled time, never from the device, so that a run can be repeated exactly. Each source takes a voice
// of the device for good: keep sources and use them again.
class AudioSource {
public:
    AudioSource();
    ~AudioSource() { Stop(); }

    // Replaces whatever it was playing.
    void Play(const AudioClip& clip, AudioBus bus, float volume = 1, bool loop = false);
    void Stop();
    bool IsPlaying() const;

private:
    friend class AudioMixer;
    // Null without a device, and once the mixer has gone.
    AudioDevice* Device() const { return _seat.IsTaken() ? _mixer._device : nullptr; }
    float Gain() const;
    void RefreshGain() const;

    AudioMixer& _mixer;
    Roster<AudioSource>::Seat _seat;
    int _voice;
    AudioBus _bus = AudioBus::Interface;
    float _volume = 1;
    double _endsAt = 0;
};

} // namespace Engine
