#pragma once

#include "engine/ecs/World.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// One kind of report about the battle. The AnalyticsSystem passes the pipeline's steps on to it; its listeners end
// with it.
class BaseAnalyticsHandler : public Tracked {
public:
    // Before the battle save is applied.
    virtual void PreInit(World&) {}
    virtual void Init(World&) {}
    // When the battle ends.
    virtual void DeInit(World&) {}
    virtual void Update(World&) {}
};

} // namespace Quillmere
