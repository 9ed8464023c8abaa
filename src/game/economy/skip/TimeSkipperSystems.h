#pragma once

#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "game/economy/offline/OfflineSystem.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Activates the skip that has been bought but not yet had, if there is one.
void ActivatePendingTimeSkip();

// A bought skip whose screen was interrupted is had on return.
class OfflineTimeskipperSystem final : public OfflineSystem {
    void CatchUp(World&, Absence) override { ActivatePendingTimeSkip(); }
};

// Grants at once what some minutes of play would have brought: gold, damage, and time on the portal and the tent.
class TimeSkipperSystem final : public System {
public:
    void Run(World& world) override;
};

} // namespace Quillmere
