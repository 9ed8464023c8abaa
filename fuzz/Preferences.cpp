#include "Readers.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Storage.h"
#include "game/data/Data.h"
#include "game/sdk/LumoraApp.h"

#include <cstdio>

namespace Fuzz {
namespace {

using namespace Engine;
using namespace Quillmere;

// Starts as the game does on that file: reads the preferences, builds the player's data and the meta progress on
// them, begins a battle and quits, which writes the preferences back. Gives the file as it was left.
std::optional<std::string> StartAndQuit(const std::filesystem::path& folder, std::string_view preferences) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(entry.path());
    WriteFile(folder / "preferences.json", preferences);
    Environment outside;
    outside.AssetFolders = {ProgramFolder() / "assets"};
    outside.Machine.DataFolder = folder;
    outside.Clock = [] { return std::int64_t{1'800'000'000'000}; };
    outside.LogSink = [](LogLevel, const std::string&) {};
    {
        Runtime running(outside);
        LumoraApp::init();
        Data::Create();
        try {
            Data::Configs().LoadBalance();
            Data::Meta().Cards.Setup();
            Data::Meta().Offers.Setup();
            Data::Battle().StartNewBattle();
        } catch (const ContentError&) {
            // The player is told so; the preferences stay as they were read.
        }
        running.Quit();
    }
    return ReadFile(folder / "preferences.json");
}

} // namespace

void ReadPreferences(Input input) {
    static const TemporaryFolder folder;
    const std::optional<std::string> written =
        StartAndQuit(folder.Path(), {reinterpret_cast<const char*>(input.data()), input.size()});
    // What the game wrote, it must read back as it was.
    if (written && StartAndQuit(folder.Path(), *written) != written) {
        std::fputs("The preferences did not survive their own writing\n", stderr);
        std::abort();
    }
}

} // namespace Fuzz
