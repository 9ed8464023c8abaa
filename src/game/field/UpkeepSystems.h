#pragma once

#include "engine/ecs/System.h"
#include "game/services/Prelude.h"

// Nothing is deleted while the frame's systems may still read it. These systems finish it off at the frame's end.
namespace Quillmere {

// Shows the effect that a destroyed object has asked for.
class SpawnOnDestroySystem final : public System {
public:
    void Run(World& world) override;
};

// Deletes the events of the attack animations.
class CleanupEventComponentsSystem final : public System {
public:
    void Run(World& world) override;
};

// Deletes what is destroyed, gives its cells back to the field and remembers its id for the save; then clears the tags
// that last one frame.
class CleanupDestroyedSystem final : public System {
public:
    void Run(World& world) override;
};

} // namespace Quillmere
