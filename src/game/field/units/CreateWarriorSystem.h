#pragma once

#include "engine/ecs/System.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Turns requests into warriors: at set-up those that the save has brought back, and then in every frame.
class CreateWarriorSystem final : public System {
public:
    void Init(World& world) override { Run(world); }
    void Run(World& world) override;
};

} // namespace Quillmere
