/*
 * A command line tool with one subcommand, "check", which runs the content rules over the built
 * assets and any further folders given. Check runs from a callback during parsing and leaves its
 * result in status, which becomes the exit code: 0 without problems, 1 with some.
 */
#include "content/check/ContentCheck.h"
#include "engine/core/Files.h"
#include "engine/core/TemporaryFolder.h"

#include <CLI/CLI.hpp>

namespace {

int Check(const std::vector<std::string>& moreAssets) {
    // The game wants a data folder, though nothing that it stores during a check matters.
    const Engine::TemporaryFolder data;
    Engine::Environment environment{.AssetFolders = {Engine::ProgramFolder() / "assets"},
                                    .Machine = {.DataFolder = data.Path()}};
    // The built assets stay first in the list, and the added folders follow in the order of the
    // command line.
    environment.AssetFolders.insert(environment.AssetFolders.end(), moreAssets.begin(), moreAssets.end());

    const std::vector<std::string> problems = Quillmere::Content::CheckContent(environment);
    // The problems go to stderr and the total to stdout, so a script can separate them.
    for (const std::string& problem : problems)
        fmt::print(stderr, "{}\n", problem);
    fmt::print("Problems in the content: {}\n", problems.size());
    return problems.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Works on the game's content.");
    app.require_subcommand(1);
    int status = 0;

    std::vector<std::string> moreAssets;
    CLI::App& check = *app.add_subcommand("check", "Check that all that is named exists, and that the rules hold");
    // A folder that does not exist is refused during parsing, before the check starts.
    check.add_option("--assets", moreAssets, "A folder in front of the built assets")->check(CLI::ExistingDirectory);
    check.callback([&] { status = Check(moreAssets); });

    // CLI11_PARSE handles only the parser's own errors. Since the callback runs inside it, an
    // exception from Check arrives here.
    try {
        CLI11_PARSE(app, argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return status;
}
