#pragma once

#include "drive/Session.h"
#include "engine/core/Json.h"
#include "engine/core/TemporaryFolder.h"
#include "support/ErrorLog.h"

#include <optional>
#include <string>
#include <string_view>

namespace Testing {

// For scenarios on the real application with its shipped content, in an empty data folder. Arrange `Options` and the
// assets first, then `Launch()`.
class GameTest : public testing::Test {
protected:
    GameTest();

    // Puts a file in front of the shipped assets.
    void SetAsset(std::string file, std::optional<std::string> content);
    // Compiles a small level (see docs/levels.md) in place of a shipped one: without scenery, and free of the rules.
    void SetLevel(std::string_view source, std::string_view name = "Level_1");
    // Puts a shipped level in its own place without its tutorials, so that nothing in it is locked or stopped.
    void DropTutorials(std::string_view name = "Level_1");
    // The preferences that the game finds at its first start, as a JSON object.
    void SetPreferences(std::string_view json);

    // Starts the application; no frame has run yet.
    Drive::Session& Launch();
    Drive::Session& Game() { return _session.value(); }

    // Carries out one command of quillmere-drive, and gives its answer. Throws when it fails.
    Engine::Json Do(std::string_view command);

    // What the game has left in that file of its data folder; empty when there is none.
    std::string Stored(std::string_view file) const;

    ErrorLog Errors;
    Engine::TemporaryFolder DataFolder;
    Drive::Options Options;

private:
    std::optional<Drive::Session> _session;
};

} // namespace Testing
