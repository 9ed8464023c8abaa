/*
 * Starts the built program in a process of its own, lets SDL write the sound to a file, and
 * compares the first second after the silence with the theme's wave file. RecordedGame owns the
 * process from its constructor to its destructor, and Listen polls the growing file in between.
 */
#include "engine/core/Files.h"
#include "engine/core/TemporaryFolder.h"
#include "support/ContextTest.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

namespace {

using namespace Engine;

// The real program, with SDL writing its sound into a file instead of a device.
class RecordedGame {
public:
    explicit RecordedGame(const std::filesystem::path& folder) : _recording(folder / "sound.raw") {
        std::string program = ProgramFolder() / "quillmere";
        std::string dataFolder = "--data-dir=" + (folder / "data").string();
        std::string size = "--size=180x320";
        std::string video = "SDL_VIDEODRIVER=offscreen";
        std::string audio = "SDL_AUDIODRIVER=disk";
        std::string file = "SDL_DISKAUDIOFILE=" + _recording.string();
        // posix_spawn wants writable char pointers, hence the named strings, which must live until
        // the call returns. The environment holds these three variables and inherits nothing.
        char* const arguments[] = {program.data(), dataFolder.data(), size.data(), nullptr};
        char* const environment[] = {video.data(), audio.data(), file.data(), nullptr};
        if (posix_spawn(&_process, program.c_str(), nullptr, nullptr, arguments, environment) != 0)
            throw std::runtime_error("Cannot start " + program);
    }
    ~RecordedGame() {
        kill(_process, SIGKILL);
        // Collects the killed process, which would otherwise stay as a zombie, and makes sure it
        // has ended before its folder is removed.
        waitpid(_process, nullptr, 0);
    }

    // Waits until there are that many bytes after the opening silence; gives fewer if they never come.
    std::string Listen(std::size_t byteCount) const {
        std::string sound;
        for (int tries = 0; tries < 1200 && sound.size() < byteCount; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            sound = ReadFile(_recording).value_or("");
            // Cuts at a multiple of 4 bytes, one stereo frame of 16-bit samples, so that channels
            // stay aligned: a first sound at byte 4098 cuts 4096. If the file is all silence, npos
            // makes the count huge and everything goes.
            sound.erase(0, sound.find_first_not_of('\0') / 4 * 4);
        }
        return sound.substr(0, byteCount);
    }

private:
    std::filesystem::path _recording;
    pid_t _process = 0;
};

// Sums over the length of a, so b must be at least as long.
double Dot(std::string_view a, std::string_view b) {
    const auto sample = [](std::string_view bytes, std::size_t at) {
        return static_cast<double>(std::bit_cast<std::int16_t>(std::array{bytes[at], bytes[at + 1]}));
    };
    double sum = 0;
    for (std::size_t at = 0; at + 1 < a.size(); at += 2)
        sum += sample(a, at) * sample(b, at);
    return sum;
}

using SoundOutputLong = Testing::ContextTest;

TEST_F(SoundOutputLong, TheRealProgramPlaysTheTheme) {
    constexpr std::size_t oneSecond = 44100 * 4;
    constexpr std::size_t waveHeader = 44;
    const std::string theme = Resources::ReadFile("Audio/Clips/MainTheme-1.wav").value().substr(waveHeader, oneSecond);
    const Engine::TemporaryFolder folder;

    // The temporary ends with this statement, so the program is dead before the comparison starts.
    const std::string heard = RecordedGame(folder.Path()).Listen(oneSecond);

    ASSERT_EQ(heard.size(), oneSecond);
    // Dividing by both strengths takes the volume out: the same wave played more quietly still
    // gives 1.
    const double correlation = Dot(heard, theme) / std::sqrt(Dot(heard, heard) * Dot(theme, theme));
    EXPECT_GT(correlation, 0.9);
}

} // namespace
