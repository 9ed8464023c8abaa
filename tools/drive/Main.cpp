/*
 * Starts a game session from the command line's options and feeds it a script, line by line,
 * through an Interpreter. The exit code is 0 when all went well, 1 when a command failed, and 2
 * when the options or the start did. The global operator new is replaced as well, to count
 * allocations.
 */
#include "drive/Interpreter.h"
#include "drive/Profile.h"
#include "engine/core/Files.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

constexpr int CommandFailed = 1;
constexpr int BadOptions = 2;

const std::map<std::string, Drive::AdMode> AdModes = {
    {"on", Drive::AdMode::On}, {"fail", Drive::AdMode::Fail}, {"off", Drive::AdMode::Off}};

Engine::Json ReadRemoteValues(const std::string& file) {
    const Engine::Json values = Engine::Json::Parse(Engine::ReadFile(file).value_or(""), file);
    if (!values.IsObject())
        values.Fail("expected an object");
    return values;
}

int Play(Drive::Session& session, std::istream& script) {
    Drive::Interpreter interpreter(session);
    // Asks the session first, so no further line is read once it has stopped. Each answer is
    // flushed, so that a program at the other end of a pipe can wait for it before it sends the
    // next command.
    for (std::string line; session.IsRunning() && std::getline(script, line);)
        if (const auto answer = interpreter.Execute(line))
            std::cout << *answer << '\n' << std::flush;
    session.Quit();
    return interpreter.AnyFailed() ? CommandFailed : 0;
}

} // namespace

// The program's own allocator only counts, for `profile`. The sanitizers need theirs.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++Drive::Allocations;
    // malloc(0) may return null, which would look like a lack of memory, so at least one byte is
    // asked for.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}
// Must be free, to match the malloc above. The compiler may call this form or the sized one, so
// both are replaced.
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

int main(int argc, char** argv) try {
    Drive::Options options;
    Engine::Environment& outside = options.Outside;
    std::filesystem::path assets = Engine::ProgramFolder() / "assets";
    std::string size = "540x960";
    std::string remote;
    std::string ads = "on";
    std::string script;

    CLI::App program("Plays Quillmere without a window: one command a line, one line of JSON in answer.");
    program.add_option("--data-dir", outside.Machine.DataFolder, "Where the player's data lives")->required();
    program.add_option("--assets", assets, "The built content")->check(CLI::ExistingDirectory);
    program.add_option("--now", options.NowSeconds, "The UTC clock at start, in seconds")
        ->check(CLI::Range(-1e12, 1e12));
    program.add_option("--seed", outside.Seed, "The random seed");
    program.add_option("--size", size, "The screen, as WxH");
    program.add_option("--remote", remote, "A JSON object of remote values, in place of the shipped ones")
        ->check(CLI::ExistingFile);
    program.add_option("--ads", ads, "Whether ads are available and earn their rewards")->check(CLI::IsMember(AdModes));
    program.add_option("script", script, "The commands; standard input when absent")->check(CLI::ExistingFile);
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help too: exit prints the text and gives 0 for it, while its other
        // codes all become BadOptions.
        return program.exit(error) == 0 ? 0 : BadOptions;
    }
    outside.AssetFolders = {assets};
    outside.Display.Pixels = Engine::Screen::ParseSize(size);
    options.Ads = AdModes.at(ads);
    if (!remote.empty())
        options.Remote = ReadRemoteValues(remote);

    // The reference outside points into options, so it must not be used once options has been
    // moved from.
    Drive::Session session(std::move(options));
    std::ifstream file(script);
    return Play(session, script.empty() ? std::cin : file);
} catch (const std::exception& failure) {
    std::cerr << "quillmere-drive: " << failure.what() << '\n';
    return BadOptions;
}
