/*
 * Tests the synthesiser's score reader and renderer on short scores for one sine instrument. Parse
 * wraps a score in a recipe with steps of half a second, and the tests look at the notes read, at
 * the error text, or at the pitch of the rendered samples as counted by CountCycles.
 */
#include "synth/Render.h"

#include <gmock/gmock.h>

namespace Synth {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The fields are pasted in before "tracks", so a text that is not empty must end with a comma.
Recipe Parse(const std::string& fields, const std::string& notes) {
    return ParseRecipe(R"({"step": 0.5, )" + fields + R"("tracks": [{"instrument": "sine", "notes": ")" + notes +
                           "\"}]}",
                       ParseInstruments(R"({"sine": {"partials": [{}]}})"));
}

// Counts the rises from below zero to zero or above. A wave that starts at zero has no such rise
// for its first cycle, hence the tolerance of 1 in the tests. The count may not exceed the number
// of samples, or at() throws.
int CountCycles(const Samples& samples, std::size_t count) {
    int cycles = 0;
    for (std::size_t i = 1; i < count; ++i)
        cycles += samples.at(i - 1) < 0 && samples.at(i) >= 0;
    return cycles;
}

TEST(Synth, ReadsPitchesLengthsChordsSlidesAndPhrases) {
    // The chord lasts 2 steps, or 1 second. The phrase adds a rest until 1.5 and a slide from 58
    // to 72 that ends at 2. That makes 4 steps, a full bar, so the bar line is accepted.
    const Recipe recipe = Parse(R"("bar": 4, "phrases": {"end": ["r", ".Bb3>C5"]}, )", "C4+F#4:2 $end |");

    using testing::FieldsAre;
    EXPECT_THAT(recipe.Tracks.at(0).Notes, testing::ElementsAre(FieldsAre(0, 1, 60, 60, 1), FieldsAre(0, 1, 66, 66, 1),
                                                                FieldsAre(1.5, 0.5, 58, 72, 0.6)));
    EXPECT_EQ(recipe.Seconds, 2);
}

TEST(Synth, SaysWhatIsWrongWithAScore) {
    const std::pair<const char*, const char*> cases[] = {
        {"C4:3 | C4", "bar line near bar 1"}, {"H4", "'H4' is not a pitch"}, {"C4:x", "'x' is not a number"},
        {"$lost", "no phrase 'lost'"},        {"$ring", "contains itself"},  {"C4:0", "length above 0"},
    };
    for (const auto& [notes, message] : cases) {
        const std::string text = notes;
        // Each case defines the phrase that contains itself, yet only "$ring" may fail because of
        // it.
        EXPECT_THAT([&] { Parse(R"("bar": 4, "phrases": {"ring": "C4 $ring"}, )", text); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(Synth, PlaysInTuneAndTransposesVariants) {
    // Two steps make one second, so the cycles in SampleRate samples are the pitch in hertz.
    // Twelve semitones up doubles 440 to 880.
    const Recipe recipe = Parse(R"("variants": [0, 12], )", "A4:2");

    EXPECT_NEAR(CountCycles(Render(recipe, 0).front(), SampleRate), 440, 1);
    EXPECT_NEAR(CountCycles(Render(recipe, 1).front(), SampleRate), 880, 1);
}

TEST(Synth, ALoopsLastNoteRingsOnIntoItsBeginning) {
    const Clip clip = Render(Parse(R"("loop": true, )", "r A4"), 0);

    EXPECT_EQ(clip.front().size(), SampleRate);
    // The first twentieth of a second lies within the rest, so the 22 cycles there (440 / 20) can
    // only come from the end of A4, carried round to the start.
    EXPECT_NEAR(CountCycles(clip.front(), SampleRate / 20), 22, 1);
}

} // namespace
} // namespace Synth
