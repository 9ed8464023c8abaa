#pragma once

#include "engine/ecs/System.h"
#include "game/economy/CellTap.h"

namespace Quillmere {

// Turns a tapped princess box into a princess.
class BafferBoxSystem final : public System {
public:
    void Run(World& world) override;

private:
    CellTap _tap;
};

} // namespace Quillmere
