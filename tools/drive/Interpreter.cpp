/*
 * Turns a line of text into one command on the session, and its outcome into one JSON object.
 * Execute splits the line; Run finds the verb, checks the number of arguments and calls its
 * function, which may add fields to the open answer. A std::exception thrown on the way becomes
 * the answer instead, so a failed command does not end the script.
 */
#include "drive/Interpreter.h"

#include "drive/BattleView.h"
#include "drive/Command.h"
#include "drive/Photographer.h"
#include "drive/Profile.h"
#include "drive/UiQueries.h"
#include "drive/autoplay/AutoPlayer.h"
#include "engine/core/Text.h"

namespace Drive {
namespace {

using namespace Engine;

// Usage does three jobs: its first word is the name that Run looks up, its word count fixes the
// number of arguments, and its text goes into the error message. "tap X Y" has three words, so tap
// takes two arguments.
struct Verb {
    // The command's name, then one word for each argument.
    std::string_view Usage;
    // A plain function pointer, so the lambdas in Verbs may capture nothing. They can index
    // Arguments directly, because Run has matched the count.
    void (*Run)(Command&);
};

constexpr Verb Verbs[] = {
    {"ready", [](Command& command) { WaitUntilReady(command.Game); }},
    {"frames N", [](Command& command) { command.Game.Frames(command.Count(0)); }},
    {"wait SECONDS", [](Command& command) { command.Game.Wait(command.Number(0)); }},

    {"down X Y", [](Command& command) { command.Game.Down(command.PointAt(0)); }},
    {"move X Y", [](Command& command) { command.Game.Move(command.PointAt(0)); }},
    {"up", [](Command& command) { command.Game.Up(); }},
    {"tap X Y", [](Command& command) { command.Game.Tap(command.PointAt(0)); }},
    {"drag X1 Y1 X2 Y2", [](Command& command) { command.Game.Drag(command.PointAt(0), command.PointAt(2)); }},
    {"press ID", [](Command& command) { Press(command.Game, command.Arguments[0]); }},

    {"ui", DescribeUi},
    {"state", StateCommand},
    {"cell ROW COLUMN", CellCommand},
    {"events", AnswerEvents},

    {"screenshot FILE", ScreenshotCommand},
    {"autoplay LEVEL", AutoplayCommand},
    {"profile N", ProfileCommand},
    {"profile-draw N", ProfileDrawCommand},

    {"away SECONDS", [](Command& command) { command.Game.Away(command.Number(0)); }},
    {"quit", [](Command& command) { command.Game.Quit(); }},
    {"crash", [](Command& command) { command.Game.Crash(); }},
};

// Cuts at the first '#', so "tap 5 9 # go" gives three words, and no argument can hold a '#' or a
// space.
std::vector<std::string> Words(std::string_view line) {
    std::string text(Trim(line.substr(0, line.find('#'))));
    std::ranges::replace(text, '\t', ' ');
    std::vector<std::string> words = Split(text, ' ');
    std::erase(words, "");
    return words;
}

void Run(Session& session, const std::vector<std::string>& words, JsonWriter& answer) {
    const auto* verb = std::ranges::find(Verbs, words[0], [](const Verb& known) { return Words(known.Usage)[0]; });
    if (verb == std::end(Verbs))
        throw std::invalid_argument(fmt::format("unknown command \"{}\"", words[0]));
    if (words.size() != Words(verb->Usage).size())
        throw std::invalid_argument(fmt::format("usage: {}", verb->Usage));
    Command command{session, {words.begin() + 1, words.end()}, answer};
    verb->Run(command);
}

} // namespace

std::optional<std::string> Interpreter::Execute(std::string_view line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty())
        return std::nullopt;
    try {
        JsonWriter answer;
        Run(_session, words, answer.BeginObject().Field("ok", true));
        return answer.EndObject().Text();
    } catch (const std::exception& failure) {
        _anyFailed = true;
        // Needs a fresh writer, since the first already holds "ok": true and perhaps some of the
        // command's fields.
        return JsonWriter().BeginObject().Field("ok", false).Field("error", failure.what()).EndObject().Text();
    }
}

} // namespace Drive
