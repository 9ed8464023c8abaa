#pragma once

#include "engine/core/Lifetime.h"
#include "engine/ecs/World.h"

namespace Engine {

// One rule of the game, applied to a world. A system overrides only the steps that it has. It may listen to events
// and own tweens; they end with it.
class System : public Tracked {
public:
    // Before the Init of any system.
    virtual void PreInit(World&) {}
    virtual void Init(World&) {}
    // Once a frame.
    virtual void Run(World&) {}
    virtual void Destroy(World&) {}
    // After the Destroy of every system.
    virtual void PostDestroy(World&) {}
};

} // namespace Engine
