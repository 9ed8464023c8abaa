/*
 * Synthesises recipes from sines and filtered noise and encodes the result as WAV bytes. Render
 * runs the chain: PlayTracks mixes the notes, AddRoom adds echoes, a high-pass filter removes
 * rumble, and Normalise sets the level. Loops wrap their tail before levelling, so that the
 * overlap is measured too; effects are trimmed after it, so that the threshold applies to the
 * final level. One random generator, seeded by the variant, serves all notes in turn, so their
 * order affects the noise.
 */
#include "synth/Render.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <stdexcept>

namespace Synth {
namespace {

constexpr double Pi = std::numbers::pi;
// Kept below half the sample rate, beyond which a sine would fold back as a wrong, lower tone.
constexpr double HighestHertz = 14000;
constexpr double RoomTailSeconds = 1.5;
// The root mean square of the loudest window, which Normalise aims for unless HighestPeak stops it
// sooner.
constexpr double TargetLoudness = 0.14;
constexpr double LoudnessWindowSeconds = 0.1;
constexpr double HighestPeak = 0.8;
// About 54 dB below full scale.
constexpr float Inaudible = 0.002f;

std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

// Rises from 0 to 1 without a corner at either end.
double Ease(double progress) {
    const double x = std::clamp(progress, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// The frequency of a note at each of its samples.
std::vector<double> TracePitch(const Instrument& voice, const Note& note, double transpose) {
    constexpr double vibratoOnsetSeconds = 0.35;
    // Covers the release as well, because the note still sounds while it fades.
    std::vector<double> hertz(ToSamples(note.Seconds + voice.ReleaseSeconds));
    for (std::size_t i = 0; i < hertz.size(); ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        // Slides evenly in semitones, arrives as the note ends and stays there during the release.
        double pitch = std::lerp(note.Pitch, note.EndPitch, std::min(time / note.Seconds, 1.0)) + transpose;
        if (voice.BendSemitones != 0)
            pitch += voice.BendSemitones * std::exp(-time / voice.BendSeconds);
        if (voice.VibratoSemitones != 0)
            pitch += voice.VibratoSemitones * Ease(time / vibratoOnsetSeconds) *
                     std::sin(2 * Pi * voice.VibratoHertz * time);
        // Twelve semitones double the frequency: 69 gives 440 Hz and 81 gives 880 Hz.
        hertz[i] = 440 * std::exp2((pitch - 69) / 12);
    }
    return hertz;
}

class Sine {
public:
    double Next(double hertz) {
        // Adding up the phase, instead of computing it from the time, keeps the wave unbroken
        // while the frequency moves.
        _phase += 2 * Pi * hertz / SampleRate;
        return hertz < HighestHertz ? std::sin(_phase) : 0;
    }

private:
    double _phase = 0;
};

// White noise through a band-pass filter that may move, scaled to be about as loud as a sine at any width.
class NoiseBand {
public:
    NoiseBand(double q, std::minstd_rand& random) : _q(q), _random(random) {}

    double Next(double hertz) {
        const double white = 2 * static_cast<double>(_random()) / std::minstd_rand::max() - 1;
        // The tangent puts the band's centre where it is asked for, in spite of the filter's
        // discrete steps. It grows without bound towards half the sample rate, hence the limit.
        const double g = std::tan(Pi * std::min(hertz, HighestHertz) / SampleRate);
        const double band = (_bandState + g * (white - _lowState)) / (1 + g * (g + 1 / _q));
        // Both states must be updated from the same band value, after it has been computed from
        // their old ones.
        _bandState = 2 * band - _bandState;
        _lowState += 2 * g * band;
        // The filter's peak gain is Q and its width is the centre divided by Q, so its power grows
        // with Q times g. Dividing by the root evens that out.
        return band / std::sqrt(_q * g);
    }

private:
    double _q;
    std::minstd_rand& _random;
    double _bandState = 0;
    double _lowState = 0;
};

template <class Oscillator>
void AddPartial(Samples& samples, const Partial& partial, const std::vector<double>& hertz, Oscillator oscillator) {
    // The factor for one sample: with a decay of 0.5 seconds, 22050 multiplications bring the
    // level to 1/e.
    const double decay = partial.DecaySeconds > 0 ? std::exp(-1 / (partial.DecaySeconds * SampleRate)) : 1;
    double level = partial.Gain;
    // Stops early once the partial is 100 dB down, which spares long notes with short decays much
    // work.
    for (std::size_t i = 0; i < samples.size() && level > 1e-5; ++i, level *= decay)
        samples[i] += static_cast<float>(level * oscillator.Next(hertz[i] * partial.Ratio));
}

Samples PlayNote(const Instrument& voice, const Note& note, double transpose, std::minstd_rand& random) {
    const std::vector<double> hertz = TracePitch(voice, note, transpose);
    Samples samples(hertz.size());
    for (const Partial& partial : voice.Partials) {
        if (partial.NoiseQ > 0)
            AddPartial(samples, partial, hertz, NoiseBand(partial.NoiseQ, random));
        else
            AddPartial(samples, partial, hertz, Sine());
    }
    // Ease clamps its input, so the release factor stays at 1 until the note's end and the attack
    // factor at 1 once it is over. Halfway through the release, Ease(0.5) leaves half the level.
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / SampleRate;
        const double release = 1 - Ease((time - note.Seconds) / voice.ReleaseSeconds);
        samples[i] *= static_cast<float>(note.Gain * Ease(time / voice.AttackSeconds) * release);
    }
    return samples;
}

void Mix(Samples& target, const Samples& source, std::size_t offset, double gain) {
    // Grows the target when a note rings past its end, and never shortens it.
    target.resize(std::max(target.size(), offset + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i)
        target[offset + i] += static_cast<float>(source[i] * gain);
}

Clip PlayTracks(const Recipe& recipe, std::size_t variant) {
    // Each variant has its own seed, so its noise differs from the others' yet repeats from run to
    // run.
    std::minstd_rand random(static_cast<std::uint32_t>(7919 * (variant + 1)));
    Clip clip(recipe.IsLoop ? 2 : 1, Samples(ToSamples(recipe.Seconds)));
    for (const Track& track : recipe.Tracks) {
        // Maps the pan to a quarter circle, which keeps the summed power of two channels constant:
        // the centre gives each about 0.71, and -1 gives 1 and 0.
        const double angle = (track.Pan + 1) * Pi / 4;
        const std::array channelGains = {std::cos(angle), std::sin(angle)};
        for (const Note& note : track.Notes) {
            const Samples samples = PlayNote(track.Voice, note, recipe.Variants.at(variant), random);
            for (std::size_t channel = 0; channel < clip.size(); ++channel)
                Mix(clip[channel], samples, ToSamples(note.StartSeconds), channelGains[channel]);
        }
    }
    return clip;
}

// An echo that repeats, a little duller and weaker each time.
Samples Echo(const Samples& dry, std::size_t delay, double secondsToSilence) {
    // Chosen so that repeats fall to a thousandth, or 60 dB, in the given time. A delay of 1013
    // samples and 0.55 seconds give about 0.75 for each pass.
    const auto feedback =
        static_cast<float>(std::pow(0.001, static_cast<double>(delay) / SampleRate / secondsToSilence));
    Samples wet(dry.size());
    float dulled = 0;
    for (std::size_t i = delay; i < wet.size(); ++i) {
        // The smoothing sits inside the feedback, so each pass loses more treble.
        dulled += 0.45f * (dry[i - delay] + feedback * wet[i - delay] - dulled);
        wet[i] = dulled;
    }
    return wet;
}

// Smears echoes in time without colouring them.
void Diffuse(Samples& samples, std::size_t delay) {
    Samples line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The slot still holds what was written a full delay ago, so it must be read before the
        // next line overwrites it.
        const float delayed = line[i % delay];
        // This 0.6 and the one below must stay equal: together they let all frequencies through at
        // the same level.
        line[i % delay] = samples[i] + 0.6f * delayed;
        samples[i] = delayed - 0.6f * line[i % delay];
    }
}

// Each channel gets its own echo lengths, which makes the room wide.
void AddRoom(Samples& samples, double amount, double secondsToSilence, std::size_t channel) {
    // The silence is added first because Echo returns no more samples than it gets; without it the
    // echoes would be cut off.
    samples.resize(samples.size() + ToSamples(RoomTailSeconds));
    Samples wet;
    // Unequal delays keep the repeats from piling up into one audible beat.
    for (const std::size_t delay : {1013, 1201, 1409, 1607, 1823, 2039})
        Mix(wet, Echo(samples, delay + 58 * channel, secondsToSilence), 0, 0.3);
    for (const std::size_t delay : {467, 173, 61})
        Diffuse(wet, delay + 14 * channel);
    // The dry sound stays at full level, so an amount of 0 only lengthens it.
    Mix(samples, wet, 0, amount);
}

Samples HighPassed(Samples samples, double hertz) {
    const double pace = 1 - std::exp(-2 * Pi * hertz / SampleRate);
    double low = 0;
    for (float& sample : samples) {
        // Follows the slow part of the signal; what remains after subtracting it is the high part.
        low += pace * (sample - low);
        sample -= static_cast<float>(low);
    }
    return samples;
}

// The level of the loudest moment. Deep notes count less, as they do for the ear and for a phone's speaker.
double MeasureLoudness(const Samples& samples) {
    const Samples heard = HighPassed(samples, 120);
    const std::size_t window = ToSamples(LoudnessWindowSeconds);
    double energy = 0;
    double highest = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        // A running sum: the newest square enters and the one from a window ago leaves, so the
        // cost does not depend on the window's length.
        energy += heard[i] * heard[i] - (i < window ? 0 : heard[i - window] * heard[i - window]);
        highest = std::max(highest, energy);
    }
    // Divides by the full window even for shorter sounds: 0.05 seconds at a steady 0.2 count as
    // about 0.14.
    return std::sqrt(highest / static_cast<double>(window));
}

void Normalise(Clip& clip) {
    double loudness = 0;
    double peak = 0;
    for (const Samples& channel : clip) {
        loudness = std::max(loudness, MeasureLoudness(channel));
        for (const float sample : channel)
            peak = std::max<double>(peak, std::abs(sample));
    }
    if (loudness == 0)
        throw std::runtime_error("the recipe is silent");
    // One gain for all channels preserves the stereo balance. Loudness 0.28 with peak 1 gives 0.5;
    // loudness 0.07 with peak 1 would need 2 but is held to 0.8, so a spiky clip stays below the
    // target.
    const auto gain = static_cast<float>(std::min(TargetLoudness / loudness, HighestPeak / peak));
    for (Samples& channel : clip)
        for (float& sample : channel)
            sample *= gain;
}

void WrapTail(Samples& samples, std::size_t length) {
    // The modulo sends a tail longer than the loop round several times.
    for (std::size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

void TrimTail(Samples& samples) {
    while (!samples.empty() && std::abs(samples.back()) < Inaudible)
        samples.pop_back();
    // 882 samples, or a quarter of a shorter clip. The last sample is multiplied by 0, so the cut
    // does not click.
    const std::size_t fade = std::min(ToSamples(0.02), samples.size() / 4);
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(Ease(static_cast<double>(i) / static_cast<double>(fade)));
}

void AppendInteger(std::string& bytes, std::size_t value, int size) {
    // Lowest byte first, as WAV requires: 44100 in 4 bytes is 44 AC 00 00 in hexadecimal.
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

} // namespace

Clip Render(const Recipe& recipe, std::size_t variant) {
    Clip clip = PlayTracks(recipe, variant);
    for (std::size_t channel = 0; channel < clip.size(); ++channel) {
        AddRoom(clip[channel], recipe.Room, recipe.IsLoop ? 1.3 : 0.55, channel);
        clip[channel] = HighPassed(std::move(clip[channel]), 30);
        // Comes after the room and the filter, so that the tail they leave is folded in as well.
        if (recipe.IsLoop)
            WrapTail(clip[channel], ToSamples(recipe.Seconds));
    }
    Normalise(clip);
    // Effects have a single channel. A loop must keep its exact length to repeat in time.
    if (!recipe.IsLoop)
        TrimTail(clip.front());
    return clip;
}

std::string EncodeWave(const Clip& clip) {
    const std::size_t frameSize = 2 * clip.size();
    const std::size_t dataSize = frameSize * clip.front().size();
    std::string bytes = "RIFF";
    // 36 is the number of header bytes that follow this field.
    AppendInteger(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendInteger(bytes, 16, 4);
    AppendInteger(bytes, 1, 2); // plain samples, no compression
    AppendInteger(bytes, clip.size(), 2);
    AppendInteger(bytes, SampleRate, 4);
    AppendInteger(bytes, SampleRate * frameSize, 4);
    AppendInteger(bytes, frameSize, 2);
    AppendInteger(bytes, 16, 2);
    bytes += "data";
    AppendInteger(bytes, dataSize, 4);
    // Channels alternate within each frame, so they must be equally long. Normalise has limited
    // the peaks to 0.8, so the scaled values fit 16 bits; the cast stores negative ones in two's
    // complement, -0.5 becoming the bytes 00 C0.
    for (std::size_t i = 0; i < clip.front().size(); ++i)
        for (const Samples& channel : clip)
            AppendInteger(bytes, static_cast<std::uint16_t>(std::lround(channel[i] * 32767)), 2);
    return bytes;
}

} // namespace Synth
