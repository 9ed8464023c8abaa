#pragma once

#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Takes whatever has run out of health out of the fight: a building is captured, a cage opens, an enemy or gates are
// defeated. A plant's death weakens its boss.
class FinishAttackSystem final : public System {
public:
    void Run(World& world) override;
};

// A mage's shields hold until his death has played. At set-up only the mages that the save had seen gone lose theirs;
// one who was still dying at the save keeps his until the first frame.
class DestroyedEnemiesSystem final : public System {
public:
    void Init(World& world) override;
    void Run(World& world) override;
};

} // namespace Quillmere
