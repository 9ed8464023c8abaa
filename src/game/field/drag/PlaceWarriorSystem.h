#pragma once

#include "engine/ecs/System.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Puts a dropped unit on its landing cell, and a unit that made way for it on the cell that it stepped to. When that
// cannot be done, both go back to where they stood: no drop is left hanging.
class PlaceWarriorSystem final : public System {
public:
    void Run(World& world) override;
};

} // namespace Quillmere
