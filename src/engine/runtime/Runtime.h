#pragma once

#include "engine/core/Context.h"
#include "engine/runtime/Environment.h"

namespace Engine {

// The running engine: it owns every module and steps them through a frame in their order. Nothing here draws, so a
// test steps an hour of game in seconds.
class Runtime {
public:
    explicit Runtime(const Environment& environment);
    ~Runtime();

    void Step(float unscaledSeconds);

    // Components hear only of real changes.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    // Stores all that can be stored and clears the scene. Ending without it is a crash: only past frames are kept.
    void Quit();

    // Destroys all scene objects while the modules that they use still exist. The destructor does it too.
    void ClearScene();

private:
    Context _context;
    bool _paused = false;
};

} // namespace Engine
