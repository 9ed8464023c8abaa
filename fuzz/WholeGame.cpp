/*
 * Plays a real session on a save taken from the input, with a data folder made anew for each call,
 * so that nothing written there reaches the next input.
 */
#include "Readers.h"
#include "drive/Session.h"
#include "engine/core/Files.h"
#include "engine/core/TemporaryFolder.h"
#include "game/data/Data.h"

namespace Fuzz {

using namespace Engine;

void PlayWholeGame(Input input) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "preferences.json", R"({"Meta.CurrentLevel": 4, "Meta.CurrentLevelIndx": 3})");
    WriteFile(folder.Path() / "save.bin", {reinterpret_cast<const char*>(input.data()), input.size()});
    Drive::Options options;
    options.Outside.AssetFolders = {ProgramFolder() / "assets"};
    options.Outside.Machine.DataFolder = folder.Path();
    options.Outside.LogSink = [](LogLevel, const std::string&) {};

    // Both files must be in place before the session is made on their folder.
    Drive::Session session(options);
    // If the wait fails, the frames are skipped and the session still quits.
    if (session.WaitUntil(
            [] { return Quillmere::Data::Exists() && Quillmere::Data::Battle().Empty.GameStarted.Value(); }, 5))
        session.Frames(10);
    session.Quit();
}

} // namespace Fuzz
