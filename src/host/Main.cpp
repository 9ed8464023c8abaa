/*
 * Reads the command line, settles where progress and content live, and runs the game until its
 * window is closed. An exception that escapes on the way ends the program with one line on stderr
 * and a failure code.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/core/Files.h"
#include "game/frame/Version.h"
#include "host/Loop.h"
#include "host/SdlAudioDevice.h"

#include <CLI/CLI.hpp>
#include <SDL.h>

#include <cstdlib>
#include <random>

namespace {

namespace fs = std::filesystem;

// A relative XDG_DATA_HOME is passed over, as the XDG rules ask, and HOME is tried next.
fs::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "quillmere";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/quillmere";
    throw std::runtime_error("There is no home folder to keep the game's data in; name a folder with --data-dir");
}

// Beside the program in a build folder, and under the same prefix when it is installed.
fs::path DefaultAssetFolder() {
    const fs::path beside = Engine::ProgramFolder() / "assets";
    // With the program in /usr/bin, the fallback is /usr/share/quillmere/assets.
    return fs::is_directory(beside) ? beside : Engine::ProgramFolder().parent_path() / "share/quillmere/assets";
}

void Play(const fs::path& dataFolder, const fs::path& assetFolder, const std::string& size) {
    const auto chosenSize = size.empty() ? std::nullopt : std::optional(Engine::Screen::ParseSize(size));
    // The order of these locals matters: they are destroyed in reverse, so the game goes while its
    // GL context and sound still exist, and SDL shuts down last. The default size also needs SDL
    // running, to ask for the desktop's bounds.
    const Host::Desktop desktop;
    Host::Window window(chosenSize.value_or(Host::Window::DefaultSize()));
    const auto sound = Host::SdlAudioDevice::Open();

    Quillmere::Application game({
        .AssetFolders = {assetFolder},
        .Machine = {.DataFolder = dataFolder, .OpenLink = [](const std::string& url) { SDL_OpenURL(url.c_str()); }},
        .Display = window.Metrics(),
        .Seed = std::random_device()(),
    });
    // The mixer gets a plain pointer, null without sound; this function keeps the ownership.
    Engine::AudioMixer::Current().SetDevice(sound.get());
    Host::Loop(window, game, sound.get()).Run();
}

} // namespace

int main(int argc, char** argv) try {
    fs::path dataFolder;
    fs::path assetFolder = DefaultAssetFolder();
    std::string size;

    CLI::App program("Quillmere: buy warriors, merge them, and fight your way through the gates.");
    program.set_version_flag("--version", fmt::format("Quillmere {}", Quillmere::Version));
    program.add_option("--data-dir", dataFolder, "Where your progress lives (default: $XDG_DATA_HOME/quillmere)");
    program.add_option("--assets", assetFolder, "The game's content");
    program.add_option("--size", size, "The window's size and shape, such as 540x960");
    // Returns from main by itself on a bad option, and after --help or --version.
    CLI11_PARSE(program, argc, argv);

    // The default folder is looked up only when none was named, so a missing HOME does no harm
    // beside --data-dir.
    Play(dataFolder.empty() ? DefaultDataFolder() : dataFolder, assetFolder, size);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "quillmere: {}\n", failure.what());
    return EXIT_FAILURE;
}
