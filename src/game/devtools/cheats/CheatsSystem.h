#pragma once

#include "engine/ecs/System.h"
#include "game/devtools/cheats/CheatComponents.h"

namespace Quillmere {

// Carries out the developer menu's requests, and the two standing cheats: collecting by itself, and one-hit kills. The
// shipped game does not add it to the pipeline. Its place is after the last system, so that the whole of the next frame
// sees what it has destroyed before the clean-up does.
class CheatsSystem final : public System {
public:
    void Init(World& world) override;
    void Run(World& world) override;

private:
    void HandleUnlockNewLevelCheat(World& world);
    // False when the request is finished.
    bool TakeLevelStep(World& world, UnlockLevelCheatSteps& step);

    // The gates of the stage that the level cheat is clearing.
    Entity _nearestGates;
};

} // namespace Quillmere
