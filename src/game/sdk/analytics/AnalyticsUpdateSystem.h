#pragma once

#include "engine/ecs/System.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Keeps, on everything that can be defeated, who is attacking it and how long they would take over its full health.
// The report of its defeat is made from these figures.
class AnalyticsUpdateSystem final : public System {
public:
    void Run(World& world) override;
};

} // namespace Quillmere
