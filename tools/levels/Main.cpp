/*
 * Compiles the level sources and writes one binary file for each into the output folder. Errors
 * reach the exit code in two ways: through the log and through exceptions.
 */
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "game/level/LevelLoader.h"
#include "levels/LevelCompiler.h"

#include <CLI/CLI.hpp>

#include <cstdlib>

int main(int argc, char** argv) {
    using namespace Quillmere;
    std::filesystem::path assets;
    std::filesystem::path output;
    CLI::App program("Compiles the level sources in Levels/ into the binary assets that the game reads.");
    program.add_option("assets", assets, "The folder of the text assets")->required()->check(CLI::ExistingDirectory);
    program.add_option("output", output, "The folder of the built assets")->required();
    CLI11_PARSE(program, argc, argv);

    bool failed = false;
    const auto report = [&](LogLevel level, const std::string& message) {
        // The flag stays set once an error has been logged, so the program fails even if nothing
        // was thrown.
        failed |= level == LogLevel::Error;
        Log::PrintToConsole(level, message);
    };
    // The first level that throws ends the loop; files written before it stay.
    try {
        const Levels::LevelCompiler compiler({.AssetFolders = {assets}, .LogSink = report});
        for (const std::string& path : Resources::List("Levels", ".json")) {
            const std::filesystem::path source(path);
            // The shared legend and the biomes lie in folders below Levels and are no levels
            // themselves.
            if (source.parent_path() == "Levels")
                WriteFile(output / LevelAssetFile(source.filename().string()),
                          AsText(compiler.Compile(Resources::LoadJson(path))));
        }
    } catch (const std::exception& failure) {
        report(LogLevel::Error, failure.what());
    }
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
