#include "drive/Session.h"
#include "engine/core/Files.h"
#include "engine/core/TemporaryFolder.h"
#include "game/data/Data.h"
#include "game/level/LevelLoader.h"

#include <cstdlib>

// Starts the real game with one of the files that it reads replaced by the fuzzer's input, and plays a few frames. The
// game may refuse the file or log errors; it may not crash, hang or run out of memory. See scripts/fuzz.
namespace {

using namespace Engine;

constexpr std::string_view InLevelFour = R"({"Meta.CurrentLevel": 4, "Meta.CurrentLevelIndx": 3})";

// A balance document's first line is a comment that holds its name, so that one corpus serves all of them.
void OverrideBalance(Environment& outside, std::string_view input) {
    const std::string_view name = input.substr(0, input.find('\n'));
    if (name.starts_with("// "))
        outside.AssetOverrides[fmt::format("Configs/Balance/{}", name.substr(3))] = std::string(input);
}

void Plant(std::string_view reader, std::string_view input, Environment& outside) {
    const std::filesystem::path folder = outside.Machine.DataFolder;
    WriteFile(folder / "preferences.json", reader == "preferences" ? input : InLevelFour);
    if (reader == "save")
        WriteFile(folder / "save.bin", input);
    else if (reader == "level")
        outside.AssetOverrides[Quillmere::LevelAssetFile("Level_4")] = std::string(input);
    else if (reader == "balance")
        OverrideBalance(outside, input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* reader = std::getenv("QUILLMERE_READER");
    const TemporaryFolder folder;
    Drive::Options options;
    options.Outside.AssetFolders = {ProgramFolder() / "assets"};
    options.Outside.Machine.DataFolder = folder.Path();
    options.Outside.LogSink = [](LogLevel, const std::string&) {};
    Plant(reader ? reader : "save", {reinterpret_cast<const char*>(data), size}, options.Outside);

    Drive::Session session(options);
    if (session.WaitUntil(
            [] { return Quillmere::Data::Exists() && Quillmere::Data::Battle().Empty.GameStarted.Value(); }, 5))
        session.Frames(10);
    session.Quit();
    return 0;
}
