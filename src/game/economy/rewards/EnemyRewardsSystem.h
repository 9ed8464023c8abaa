#pragma once

#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Leaves something on the cell of each enemy that has fallen: its own chest, or what its chances give.
class EnemyRewardsSystem final : public System {
public:
    void Run(World& world) override;
};

} // namespace Quillmere
