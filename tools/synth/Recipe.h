#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Synth {

// One ingredient of a timbre: a sine, or a band of noise, at a multiple of the note's frequency.
struct Partial {
    double Ratio = 1;
    double Gain = 1;
    double DecaySeconds = 0; // to fall to 1/e; 0 holds the level
    double NoiseQ = 0;       // above 0 the partial is noise, and a higher value narrows its band
};

// A timbre, with the way its notes begin and end.
struct Instrument {
    std::vector<Partial> Partials;
    double AttackSeconds = 0.004;
    double ReleaseSeconds = 0.1; // the fade that begins when the note ends
    double BendSemitones = 0;    // each note starts this far off its pitch...
    double BendSeconds = 0.02;   // ...and settles at this pace
    double VibratoHertz = 0;
    double VibratoSemitones = 0;
};

using Instruments = std::map<std::string, Instrument, std::less<>>;

// Pitches are in semitones, with 69 for the A at 440 Hz.
struct Note {
    double StartSeconds = 0;
    double Seconds = 0;
    double Pitch = 0;
    double EndPitch = 0;
    double Gain = 1;
};

struct Track {
    Instrument Voice;
    std::vector<Note> Notes;
    double Pan = 0; // -1 is left, 1 is right
};

// A sound effect or a piece of music, ready to be rendered. docs/sound.md describes the text it is read from.
struct Recipe {
    std::vector<Track> Tracks;
    std::vector<double> Variants; // one clip for each, transposed by this many semitones
    double Seconds = 0;           // of the longest track, without its last notes' release
    double Room = 0;              // how much reverberation is added
    bool IsLoop = false;          // loops are stereo, and their tail rings on into their beginning
};

// Both throw a std::exception that says what is wrong with the text.
Instruments ParseInstruments(std::string_view json);
Recipe ParseRecipe(std::string_view json, const Instruments& instruments);

} // namespace Synth
