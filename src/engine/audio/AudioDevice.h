#pragma once

namespace Engine {

struct AudioClip;

// Where sound comes out. It is only ever told things, so the game runs the same with any device, or none. Voices are
// numbered from 0, and each plays one clip at a time. Gains are linear, from 0 to 1.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void Play(int voice, const AudioClip& clip, float gain, bool loop) = 0;
    virtual void SetGain(int voice, float gain) = 0;
    virtual void Stop(int voice) = 0;
};

} // namespace Engine
