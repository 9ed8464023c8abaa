/*
 * Turns requests to play into an end time on the unscaled clock and, if there is a device, into
 * orders for this source's voice. The end time is kept even without a device, so IsPlaying answers
 * the same.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Engine {

AudioSource::AudioSource() : _mixer(AudioMixer::Current()), _voice(_mixer._voiceCount++) {
    _mixer._sources.Join(*this, _seat);
}

void AudioSource::Play(const AudioClip& clip, AudioBus bus, float volume, bool loop) {
    _bus = bus;
    _volume = volume;
    // A loop never reaches infinity, so only Stop or another Play ends it.
    _endsAt = loop ? std::numeric_limits<double>::infinity() : Time::UnscaledElapsed() + clip.Seconds;
    if (AudioDevice* device = Device())
        device->Play(_voice, clip, Gain(), loop);
}

void AudioSource::Stop() {
    _endsAt = 0;
    if (AudioDevice* device = Device())
        device->Stop(_voice);
}

bool AudioSource::IsPlaying() const {
    return Time::UnscaledElapsed() < _endsAt;
}

float AudioSource::Gain() const {
    // A volume above 1 may make up for a quiet bus, but the device gets 1 at most.
    return Clamp01(_volume * _mixer.Gain(_bus));
}

void AudioSource::RefreshGain() const {
    if (AudioDevice* device = Device(); device && IsPlaying())
        device->SetGain(_voice, Gain());
}

} // namespace Engine
