/*
 * Points `Options` at the shipped assets, an empty data folder and the error log, and lets a test
 * change them before the application is built from them. The setters for assets, levels and
 * preferences therefore come before `Launch`. After it, `Do` sends commands to the running
 * session, and `Stored` reads what has reached the data folder.
 */
#include "support/GameTest.h"

#include "drive/Interpreter.h"
#include "engine/core/Files.h"
#include "game/level/LevelLoader.h"
#include "levels/LevelCompiler.h"

#include <nlohmann/json.hpp>

namespace Testing {

GameTest::GameTest() {
    Options.Outside.AssetFolders = {Engine::ProgramFolder() / "assets"};
    Options.Outside.Machine.DataFolder = DataFolder.Path();
    Options.Outside.LogSink = Errors.Sink();
}

void GameTest::SetAsset(std::string file, std::optional<std::string> content) {
    Options.Outside.AssetOverrides[std::move(file)] = std::move(content);
}

void GameTest::SetLevel(std::string_view source, std::string_view name) {
    const Engine::Bytes level =
        Levels::LevelCompiler(Options.Outside)
            .Compile(Engine::Json::Parse(source, "the test's level"), {.Scenery = false, .Rules = false});
    SetAsset(Quillmere::LevelAssetFile(name), std::string(Engine::AsText(level)));
}

// Reads the shipped source from the asset folder itself, so an override made by `SetAsset` is not
// seen here. Comments in the source are accepted.
void GameTest::DropTutorials(std::string_view name) {
    const std::string file = fmt::format("Levels/{}.json", name);
    const std::string text = Engine::ReadFile(Options.Outside.AssetFolders.front() / file).value();
    auto source = nlohmann::ordered_json::parse(text, nullptr, true, true);
    source.erase("tutorials");
    SetLevel(source.dump(), name);
}

std::string GameTest::Stored(std::string_view file) const {
    return Engine::ReadFile(DataFolder.Path() / file).value_or("");
}

void GameTest::SetPreferences(std::string_view json) {
    Engine::WriteFile(DataFolder.Path() / "preferences.json", json);
}

Drive::Session& GameTest::Launch() {
    return _session.emplace(Options);
}

// Throws before `Launch` too, since there is no session then. An answer whose "ok" is false
// becomes an exception with its "error" text.
Engine::Json GameTest::Do(std::string_view command) {
    auto answer = Engine::Json::Parse(Drive::Interpreter(Game()).Execute(command).value(), std::string(command));
    if (!answer["ok"].AsBool())
        answer.Fail(answer["error"].AsText());
    return answer;
}

} // namespace Testing
