#pragma once

#include "engine/ecs/System.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Throws the boxes that the portal owes onto free cells, and lets its light go out while it cannot deliver.
class PortalAnimationSystem final : public System {
public:
    void Run(World& world) override;

private:
    bool _portalDisabled = false;
};

} // namespace Quillmere
