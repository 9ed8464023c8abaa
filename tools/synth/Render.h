#pragma once

#include "synth/Recipe.h"

#include <string>
#include <vector>

namespace Synth {

constexpr int SampleRate = 44100;

using Samples = std::vector<float>;

// One list of samples for each channel, all equally long.
using Clip = std::vector<Samples>;

// Plays a recipe into a clip. All clips come out equally loud, so that the mix is made in one place: the volumes of
// the sound effects. Throws if the recipe is silent.
Clip Render(const Recipe& recipe, std::size_t variant);

// The bytes of a 16-bit WAV file.
std::string EncodeWave(const Clip& clip);

} // namespace Synth
