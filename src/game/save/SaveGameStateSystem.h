#pragma once

#include "engine/ecs/System.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Writes the battle save at the end of every frame that asked for it, now and then unasked, and when the player leaves.
// A finished battle leaves no save; its deletion and the step to the next level reach the disk in one commit.
class SaveGameStateSystem : public System {
public:
    void PreInit(World& world) override;
    void Run(World& world) override;
    void Destroy(World& world) override;

private:
    void SaveOnLeaving();
    void Save();

    Handle<World> _world;
    // Unscaled seconds since the last write.
    float _saveTimer = 0;
    // False from a start or a pause until the pipeline has caught up on the time away. A save stamped with the present
    // time before that would forfeit what the player has earned meanwhile.
    bool _caughtUp = false;
    // The last run left the save for the next, which makes the unit that this one has been given.
    bool _waitedForUnit = false;
};

} // namespace Quillmere
