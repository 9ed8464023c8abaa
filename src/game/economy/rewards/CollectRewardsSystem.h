#pragma once

#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Claims the rewards that the player taps or puts a unit on, and grants every reward that is claimed.
class CollectRewardsSystem final : public System {
public:
    void Run(World& world) override;
};

} // namespace Quillmere
