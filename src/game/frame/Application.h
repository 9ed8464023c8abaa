#pragma once

#include "engine/runtime/Runtime.h"

namespace Quillmere {

// One run of the game, from start to quit. It owns all that lives for the process, so destroying it and making another
// on the same data folder is a restart.
class Application {
public:
    // Throws, with a message for the player, when the game cannot start.
    explicit Application(const Engine::Environment& environment);

    void Step(float unscaledSeconds) { _runtime.Step(unscaledSeconds); }
    void SetPaused(bool paused) { _runtime.SetPaused(paused); }
    // What closing the window does. It is not the end of a battle: the battle's save stays.
    void Quit();

private:
    Engine::Runtime _runtime;
};

} // namespace Quillmere
