#pragma once

#include "engine/ecs/System.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// At the start of a battle, restores the saved one if it belongs to the level just set up, and then repairs what the
// save does not hold: where the scene objects stand, the occupied cells, the neighbours and the tower places.
class LoadGameSystem : public System {
public:
    void Init(World& world) override;
};

} // namespace Quillmere
