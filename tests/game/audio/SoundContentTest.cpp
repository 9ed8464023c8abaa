/*
 * Measures the built sound files, reading their samples and checking length, peaks, offset and
 * loudness. Wave loads a clip into memory, and the tests compare its figures with fixed limits or
 * with the music's level. Levels are in decibels relative to full scale, with an effect's
 * configured volume added where loudness as played matters. The theme is also checked for an even
 * level and for the join between its end and its beginning.
 */
#include "engine/audio/AudioClip.h"
#include "game/audio/Sounds.h"
#include "support/ContextTest.h"

#include <cstring>
#include <numeric>

// Nobody listens on the build machine, so the sounds that the build has made are judged by measuring them.
namespace Quillmere {
namespace {

using namespace Engine;

// Assumed for each file and not read from it; Wave compares the length that follows from it with
// the clip's own.
constexpr std::size_t SampleRate = 44100;

struct Wave {
    std::string Path;
    double Seconds = 0;
    // The left channel, from -1 to 1.
    std::vector<float> Samples;

    explicit Wave(const std::string& path) : Path(path) {
        const AudioClip& clip = *Resources::Load<AudioClip>(path);
        const std::string bytes = Resources::ReadFile(clip.File).value();
        // The stride from one sample of the left channel to the next: with 4, samples are read at
        // bytes 44, 48, 52 and so on.
        const std::size_t frameSize = static_cast<unsigned char>(bytes.at(32));
        for (std::size_t at = 44; at < bytes.size(); at += frameSize) {
            std::int16_t sample;
            // Copied because the bytes of a string need not be aligned for a 16-bit read.
            std::memcpy(&sample, &bytes[at], sizeof sample);
            // Maps -32768 to -1 and 16384 to 0.5; the largest value, 32767, stays just below 1.
            Samples.push_back(sample / 32768.0f);
        }
        Seconds = static_cast<double>(Samples.size()) / SampleRate;
        EXPECT_NEAR(clip.Seconds, Seconds, 1e-4) << path;
    }

    // The range must lie within the samples, as it is not cut short here the way Decibels does it.
    float Peak(std::size_t from, std::size_t count) const {
        float peak = 0;
        for (std::size_t i = from; i < from + count; ++i)
            peak = std::max(peak, std::abs(Samples[i]));
        return peak;
    }

    double Offset() const { return std::accumulate(Samples.begin(), Samples.end(), 0.0) / Samples.size(); }

    double Decibels(std::size_t from, std::size_t count) const {
        // Keeps the logarithm finite for pure silence. A constant 0.5 has a mean energy of 0.25,
        // about -6 dB.
        double energy = 1e-12;
        for (std::size_t i = from; i < std::min(from + count, Samples.size()); ++i)
            energy += Samples[i] * Samples[i];
        // Divides by the count asked for, so what lies past the end of the wave counts as silence.
        return 10 * std::log10(energy / count);
    }

    // Of the loudest tenth of a second.
    double Loudness() const {
        double loudest = Decibels(0, SampleRate / 10);
        // Steps by half a window, so a burst that straddles two windows falls whole into the one
        // between.
        for (std::size_t from = 0; from < Samples.size(); from += SampleRate / 20)
            loudest = std::max(loudest, Decibels(from, SampleRate / 10));
        return loudest;
    }

    // How sharply the wave bends at a sample, reading on from its end into its beginning.
    float Bend(std::size_t at) const {
        const std::size_t size = Samples.size();
        // The second difference: 0.1, 0.2, 0.3 lie on a line and give 0, while 0, 0, 0.5 give 0.5.
        // Adding size before subtracting keeps the unsigned index from wrapping below zero at 0.
        return std::abs(Samples[(at + size - 1) % size] - 2 * Samples[at % size] + Samples[(at + 1) % size]);
    }
};

class SoundContent : public Testing::ContextTest {
protected:
    static Json Effect(const std::string& name) { return Resources::LoadJson("Audio/SoundEffects/" + name); }
    // A volume scales amplitude, hence 20 and not the 10 used for energy: 0.5 is about -6 dB, and
    // a missing volume is 1, or 0 dB.
    static double VolumeDecibels(const Json& effect) { return 20 * std::log10(effect.Get("volume", 1.0)); }
};

TEST_F(SoundContent, EffectsAreShortCleanEvenAndWellAboveTheMusic) {
    const Json theme = Effect(Sounds::MainTheme);
    const Wave music(theme["clips"].At(0).AsText());
    const double musicLevel = music.Decibels(0, music.Samples.size()) + VolumeDecibels(theme);

    for (const std::string name : Sounds::All) {
        const Json effect = Effect(name);
        ASSERT_GT(effect["clips"].Size(), 0u) << name;
        if (name == Sounds::MainTheme)
            continue;
        for (const Json& path : effect["clips"].Items()) {
            const Wave wave(path.AsText());
            SCOPED_TRACE(wave.Path);
            EXPECT_LT(wave.Seconds, 1.6);
            EXPECT_LT(wave.Peak(0, wave.Samples.size()), 0.85);
            EXPECT_NEAR(wave.Offset(), 0, 0.001);
            EXPECT_LT(wave.Peak(0, 8), 0.02);
            // Needs at least 40 samples, or the unsigned subtraction would wrap.
            EXPECT_LT(wave.Peak(wave.Samples.size() - 40, 40), 0.001);
            EXPECT_NEAR(wave.Loudness(), -17, 2);
            // An effect at -17 dB with volume 0.5 plays at about -23, so the music would have to
            // lie below -29.
            EXPECT_GT(wave.Loudness() + VolumeDecibels(effect), musicLevel + 6);
        }
    }
}

TEST_F(SoundContent, WhatRepeatsHasVariantsAndALimit) {
    for (const char* name : {Sounds::AttackMelee, Sounds::AttackArcher, Sounds::PickUpCoin, Sounds::EnemyDeath}) {
        SCOPED_TRACE(name);
        const Json clips = Effect(name)["clips"];
        ASSERT_GE(clips.Size(), 3u);
        EXPECT_TRUE(Wave(clips.At(0).AsText()).Samples != Wave(clips.At(1).AsText()).Samples);
        // The default of 0 makes an effect without a countMax fail.
        EXPECT_GT(Effect(name).Get("countMax", 0), 0);
    }
}

TEST_F(SoundContent, TheThemeIsLongSteadyAndLoopsWithoutAClick) {
    const Wave theme(Effect(Sounds::MainTheme)["clips"].At(0).AsText());
    const std::size_t size = theme.Samples.size();

    EXPECT_GE(theme.Seconds, 60);
    EXPECT_LT(theme.Peak(0, size), 0.85);
    EXPECT_NEAR(theme.Offset(), 0, 0.001);
    const double level = theme.Decibels(0, size);
    // Four-second windows that overlap by half, full ones only: a theme of exactly 60 seconds has
    // its last at 56.
    for (std::size_t from = 0; from + 4 * SampleRate <= size; from += 2 * SampleRate)
        EXPECT_NEAR(theme.Decibels(from, 4 * SampleRate), level, 4) << "at second " << from / SampleRate;

    float bendNearby = 0;
    for (std::size_t distance = 2; distance < 200; ++distance)
        bendNearby = std::max({bendNearby, theme.Bend(distance), theme.Bend(size - 1 - distance)});
    // The bends at the first and last samples read across the join. They may be no sharper than
    // the sharpest among the nearly 200 samples on either side.
    EXPECT_LE(std::max(theme.Bend(0), theme.Bend(size - 1)), bendNearby);
}

} // namespace
} // namespace Quillmere
