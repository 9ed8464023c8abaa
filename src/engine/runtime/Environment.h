#pragma once

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Platform.h"
#include "engine/input/Screen.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// The one door through which the outside world comes in. The same environment, frame times and input give the same
// game.
struct Environment {
    // Later folders hide the files of earlier ones.
    std::vector<std::filesystem::path> AssetFolders;
    // Files that stand in front of all folders; one without content hides a file.
    std::map<std::string, std::optional<std::string>> AssetOverrides;
    Platform Machine;
    Screen::Metrics Display;
    Time::Clock Clock = Time::SystemClock;
    std::uint64_t Seed = 1;
    Log::Sink LogSink = Log::PrintToConsole;
};

} // namespace Engine
