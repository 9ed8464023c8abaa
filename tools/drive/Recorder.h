#pragma once

#include "engine/core/Lifetime.h"
#include "publisher/local/LocalSdk.h"

#include <string>
#include <utility>
#include <vector>

namespace Drive {

struct Command;

// Keeps what the game has told its publisher and which sounds it has started, until somebody takes them.
class Recorder final : public Engine::Tracked {
public:
    // Listens to the application that has just started.
    void Attach();

    std::vector<Publisher::SdkCall> TakeCalls() { return std::exchange(_calls, {}); }
    std::vector<std::string> TakeSounds() { return std::exchange(_sounds, {}); }

private:
    std::vector<Publisher::SdkCall> _calls;
    std::vector<std::string> _sounds;
};

// The command `events`.
void AnswerEvents(Command& command);

} // namespace Drive
