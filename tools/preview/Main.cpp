/*
 * Renders templates from the command line into one PNG contact sheet. Describe ties the
 * command-line options to the fields of Options and to the studio's Setup, so parsing fills both.
 * Run then starts a studio, expands each path, collects the pictures in the order of the paths and
 * saves the sheet. Failures in Run arrive in main as exceptions and become a message and exit code
 * 1.
 */
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/core/TemporaryFolder.h"
#include "preview/Studio.h"

#include <CLI/CLI.hpp>

namespace {

struct Options {
    std::vector<std::string> Paths;
    std::string Output = "preview.png";
    std::vector<std::string> MoreAssets;
    std::pair<int, int> Screen{540, 960};
    int Columns = 4;
    Preview::Setup Setup;
};

void Describe(CLI::App& app, Options& options) {
    Preview::Setup& setup = options.Setup;
    // Has to come before the options are added, since it applies to those added later. The help
    // then shows the values that the fields already hold as defaults.
    app.option_defaults()->always_capture_default();
    app.add_option("templates", options.Paths, "Resource paths; one that ends in / stands for all below it")
        ->required();
    app.add_option("-o,--output", options.Output, "The PNG file to write");
    // One value for each use of the flag; otherwise it would also swallow the template paths that
    // follow. Repeating the flag adds further folders.
    app.add_option("--assets", options.MoreAssets, "A folder in front of the game's assets")->allow_extra_args(false);
    app.add_option("--trigger", setup.Triggers, "Fire this on every animator")->allow_extra_args(false);
    app.add_option("--bool", setup.Bools, "Switch this on in every animator")->allow_extra_args(false);
    // The list comes as one argument that is split at the commas, so a template path can follow
    // it.
    app.add_option("--seconds", setup.Seconds, "When to take pictures, as in 0,0.1,0.2")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--settle", setup.SettleSeconds, "Seconds that pass before the triggers");
    app.add_option("--side", setup.Side, "Pixels of a model's picture")->check(CLI::Range(16, 2048));
    // The text is split at the x, so 540x960 gives a width of 540 and a height of 960.
    app.add_option("--screen", options.Screen, "Pixels of a picture of UI or of a scene")->delimiter('x');
    app.add_option("--columns", options.Columns, "Pictures in a row")->check(CLI::PositiveNumber);
    app.add_option("--view", setup.ViewWidth, "Tiles across a model's picture; 0 fits each model");
    app.add_option("--pitch", setup.Pitch, "Degrees by which the camera looks down");
    app.add_option("--yaw", setup.Yaw, "Degrees by which the camera is turned");
    app.add_option("--ground", setup.Ground, "The colour of the lawn");
    app.add_flag("--portraits", setup.Portraits, "Show the sprites that the UI makes of these paths");
}

// A path without a final slash is returned as it stands, whether or not anything is there. For a
// folder the templates come first, and the icons follow when portraits are wanted.
std::vector<std::string> Expand(const std::string& path, bool withIcons) {
    if (!path.ends_with('/'))
        return {path};
    const std::string folder = path.substr(0, path.size() - 1);
    std::vector<std::string> paths = Engine::Resources::List(folder, ".json");
    if (withIcons)
        std::ranges::copy(Engine::Resources::List(folder, ".svg"), std::back_inserter(paths));
    return paths;
}

void Run(const Options& options) {
    // Declared before the studio, so the folder is removed only after the studio is gone.
    const Engine::TemporaryFolder data;
    Engine::Environment environment{.AssetFolders = {Engine::ProgramFolder() / "assets", QUILLMERE_SOURCE_ASSETS},
                                    .Machine = {.DataFolder = data.Path()},
                                    .Display = {.Pixels = {options.Screen.first, options.Screen.second}}};
    std::ranges::copy(options.MoreAssets, std::back_inserter(environment.AssetFolders));
    Preview::Studio studio(environment, options.Setup);

    std::vector<Engine::Bitmap> pictures;
    for (const std::string& pattern : options.Paths) {
        for (const std::string& path : Expand(pattern, options.Setup.Portraits))
            std::ranges::move(studio.Shoot(path), std::back_inserter(pictures));
    }
    // An empty folder yields no paths, so the sheet would have nothing to show; the error ends the
    // run before a file is written.
    if (pictures.empty())
        throw std::runtime_error("There is nothing at those paths");
    Preview::ContactSheet(pictures, options.Columns).SavePng(options.Output);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Draws templates into a picture.");
    Options options;
    Describe(app, options);
    // Returns from main by itself when the arguments are wrong or help was asked for, so Run sees
    // complete options.
    CLI11_PARSE(app, argc, argv);
    try {
        Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
