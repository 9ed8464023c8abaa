/*
 * Parses JSON into instruments and recipes, turning a compact text notation into notes timed in
 * seconds. Instruments are read first, because a recipe's tracks look them up by name. AddTrack
 * gives each track a fresh NotationReader, which advances a step counter through words, phrases
 * and bar lines and collects notes. The recipe's length grows to that of its longest track.
 * Anything that does not fit is thrown as an exception, and errors within a track gain its number
 * on the way out.
 */
#include "synth/Recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Synth {
namespace {

using Json = nlohmann::json;

// Applied to steps and to seconds alike; it absorbs the rounding in sums such as ten lengths of
// 0.1.
constexpr double Tolerance = 1e-6;
constexpr double SoftNoteGain = 0.6;

double ParseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: from_chars would accept "2x" as 2.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("'" + std::string(text) + "' is not a number");
    return number;
}

// Reads "C4", "F#5" or "Bb3".
double ParsePitch(std::string_view text) {
    // A letter's position is its distance from C in semitones, with blanks for the black keys: D
    // is at 2, E at 4, F at 5.
    constexpr std::string_view scale = "C D EF G A B";
    const std::size_t degree = text.size() < 2 ? std::string_view::npos : scale.find(text[0]);
    if (degree == std::string_view::npos)
        throw std::runtime_error("'" + std::string(text) + "' is not a pitch");
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    const double octave = ParseNumber(text.substr(accidental == 0 ? 1 : 2));
    // A4 gives 12 * 5 + 9 = 69, and Bb3 gives 12 * 4 + 11 - 1 = 58.
    return 12 * (octave + 1) + static_cast<double>(degree) + accidental;
}

// Cuts the text at the first separator and returns what followed it.
std::string_view CutAt(std::string_view& text, char separator) {
    const std::size_t at = text.find(separator);
    // Without a separator the text stays whole, and the empty result tells the caller that the
    // part was left out.
    if (at == std::string_view::npos)
        return {};
    const std::string_view rest = text.substr(at + 1);
    text = text.substr(0, at);
    return rest;
}

// Turns the notation of one track into notes.
class NotationReader {
public:
    // Phrases, step, bar and swing come from the recipe and hold for all its tracks; the rest
    // belongs to the one track. Only "step" has no default, so leaving it out throws.
    NotationReader(const Json& recipe, const Json& track)
        : _phrases(recipe.value("phrases", Json::object())), _stepSeconds(recipe.at("step")),
          _barSteps(recipe.value("bar", 1.0)), _swing(recipe.value("swing", 0.0)), _gain(track.value("gain", 1.0)),
          _hold(track.value("hold", 1.0)), _transpose(track.value("transpose", 0.0)),
          _strumSeconds(track.value("strum", 0.0)) {}

    // Takes a text, or a list of texts that follow one another.
    void Read(const Json& notation) {
        if (notation.is_array()) {
            // The step counter runs on from line to line, so splitting a text does not change its
            // timing.
            for (const Json& line : notation)
                Read(line);
            return;
        }
        std::istringstream words(notation.get<std::string>());
        for (std::string word; words >> word;) {
            if (word == "|")
                CheckBarLine();
            else if (word[0] == '$')
                ReadPhrase(word.substr(1));
            else
                ReadChord(word);
        }
    }

    const std::vector<Note>& Notes() const { return _notes; }
    // Counts steps alone: neither swing nor a hold above 1 lengthens the track.
    double Seconds() const { return _step * _stepSeconds; }

private:
    void CheckBarLine() const {
        // The remainder is the distance to the nearest multiple of the bar, counted from the
        // track's start even inside a phrase. With bars of 4, step 8 passes, while 7.5 is off by
        // 0.5 and is reported near bar 2.
        if (std::abs(std::remainder(_step, _barSteps)) > Tolerance)
            throw std::runtime_error("the bar line near bar " + std::to_string(std::lround(_step / _barSteps)) +
                                     " is out of place");
    }

    void ReadPhrase(const std::string& name) {
        if (!_phrases.contains(name))
            throw std::runtime_error("there is no phrase '" + name + "'");
        // Only phrases still being read are listed, so one may be used many times over but never
        // within itself, even by way of another. Otherwise the recursion would not end.
        if (std::ranges::find(_openPhrases, name) != _openPhrases.end())
            throw std::runtime_error("the phrase '" + name + "' contains itself");
        _openPhrases.push_back(name);
        Read(_phrases.at(name));
        _openPhrases.pop_back();
    }

    // Peels the word from the outside in. ".C4+E4>G4:2" is soft and lasts 2 steps; C4 holds its
    // pitch while E4 slides to G4. The length is cut first because it applies to the whole chord.
    void ReadChord(std::string_view word) {
        const bool isSoft = word.starts_with('.');
        word.remove_prefix(isSoft ? 1 : 0);
        const std::string_view length = CutAt(word, ':');
        const double steps = length.empty() ? 1 : ParseNumber(length);
        if (steps <= 0)
            throw std::runtime_error("a note needs a length above 0");

        // Both ends are taken from swung time, so with a hold of 1 a note lasts exactly until the
        // next word starts.
        double start = SecondsAt(_step);
        _step += steps;
        const double seconds = (SecondsAt(_step) - start) * _hold;
        // A rest has moved the step already and adds no note. Strumming starts each further note
        // of a chord later without shortening it.
        for (; word != "r" && !word.empty(); start += _strumSeconds) {
            const std::string_view others = CutAt(word, '+');
            const std::string_view slide = CutAt(word, '>');
            _notes.push_back({start, seconds, ParsePitch(word) + _transpose,
                              ParsePitch(slide.empty() ? word : slide) + _transpose,
                              isSoft ? _gain * SoftNoteGain : _gain});
            word = others;
        }
    }

    // Swing delays every second step.
    double SecondsAt(double step) const { return (step + _swing * std::abs(std::remainder(step, 2.0))) * _stepSeconds; }

    Json _phrases;
    double _stepSeconds;
    double _barSteps;
    // In steps, in full at odd steps and not at all at even ones. With steps of 0.25 seconds and a
    // swing of 0.2, step 1 falls at 0.3 seconds and step 2 stays at 0.5.
    double _swing;
    double _gain;
    double _hold;
    double _transpose;
    double _strumSeconds;
    // Position since the track's start; phrases advance it too.
    double _step = 0;
    std::vector<std::string> _openPhrases;
    std::vector<Note> _notes;
};

Instrument ParseInstrument(const Json& json) {
    Instrument instrument;
    for (const Json& partial : json.at("partials"))
        instrument.Partials.push_back({partial.value("ratio", 1.0), partial.value("gain", 1.0),
                                       partial.value("decay", 0.0), partial.value("noise", 0.0)});
    // Fields left out keep the defaults that Instrument declares.
    instrument.AttackSeconds = json.value("attack", instrument.AttackSeconds);
    instrument.ReleaseSeconds = json.value("release", instrument.ReleaseSeconds);
    instrument.BendSemitones = json.value("bend", instrument.BendSemitones);
    instrument.BendSeconds = json.value("bendSeconds", instrument.BendSeconds);
    instrument.VibratoHertz = json.value("vibratoHertz", instrument.VibratoHertz);
    instrument.VibratoSemitones = json.value("vibrato", instrument.VibratoSemitones);
    // Rendering divides by all three.
    if (std::min({instrument.AttackSeconds, instrument.ReleaseSeconds, instrument.BendSeconds}) <= 0)
        throw std::runtime_error("attack, release and bendSeconds must be above 0");
    return instrument;
}

void AddTrack(Recipe& recipe, const Json& json, const Json& track, const Instruments& instruments) {
    const auto instrument = instruments.find(track.at("instrument").get<std::string>());
    if (instrument == instruments.end())
        throw std::runtime_error("there is no instrument " + track.at("instrument").dump());
    NotationReader reader(json, track);
    reader.Read(track.at("notes"));
    // The first track sets a loop's length and the others must match it, since the whole loop is
    // wrapped at one point. Other recipes may mix lengths.
    if (recipe.IsLoop && !recipe.Tracks.empty() && std::abs(reader.Seconds() - recipe.Seconds) > Tolerance)
        throw std::runtime_error("the tracks of a loop must be equally long");
    recipe.Seconds = std::max(recipe.Seconds, reader.Seconds());
    // The voice is copied, so the recipe does not depend on the instruments staying alive.
    recipe.Tracks.push_back({instrument->second, reader.Notes(), track.value("pan", 0.0)});
}

} // namespace

Instruments ParseInstruments(std::string_view json) {
    const Json document = Json::parse(json);
    Instruments instruments;
    for (const auto& [name, instrument] : document.items())
        instruments[name] = ParseInstrument(instrument);
    return instruments;
}

Recipe ParseRecipe(std::string_view json, const Instruments& instruments) {
    const Json document = Json::parse(json);
    Recipe recipe;
    // By default there is one variant, not transposed.
    recipe.Variants = document.value("variants", std::vector{0.0});
    recipe.Room = document.value("room", 0.0);
    recipe.IsLoop = document.value("loop", false);
    for (const Json& track : document.at("tracks")) {
        try {
            AddTrack(recipe, document, track, instruments);
        } catch (const std::exception& error) {
            // A failed track has not been added: when two are stored, the culprit is track 3.
            throw std::runtime_error("track " + std::to_string(recipe.Tracks.size() + 1) + ": " + error.what());
        }
    }
    // Rests count as length, so a recipe of rests alone passes here and is refused as silent when
    // rendered.
    if (recipe.Seconds <= 0)
        throw std::runtime_error("the recipe has no length");
    return recipe;
}

} // namespace Synth
