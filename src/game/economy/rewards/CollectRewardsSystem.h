#pragma once

#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "game/services/Prelude.h"

#include <vector>

namespace Quillmere {

// Claims the rewards that the player taps or puts a unit on, and grants every reward that is claimed.
class CollectRewardsSystem final : public System {
public:
    void Run(World& world) override;

private:
    // Rewards that cannot be granted. Each is reported once, however long a unit stands on it.
    std::vector<Entity> _leftInPlace;
};

} // namespace Quillmere
