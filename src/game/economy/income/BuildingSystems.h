#pragma once

#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "game/components/BuildingComponents.h"
#include "game/services/Prelude.h"

#include <vector>

namespace Quillmere {

// Runs the cycles of the captured buildings. An automated one is paid when its cycle is over; any other waits until
// the player confirms.
class BuildingIncomeSystem final : public System {
public:
    void Run(World& world) override;
};

// A building that is captured in play offers its chest, if it holds one.
class BuildingRewardsSystem final : public System {
public:
    void Init(World& world) override;
    void Run(World& world) override;

private:
    std::vector<Entity> _stillToCapture;
};

// Shows each building in its owner's colours.
class BuildingAppearanceSystem final : public System {
public:
    void Run(World& world) override;
};

// The length of a cycle in whole milliseconds, kept within what can be added to a timestamp.
std::int64_t CycleMilliseconds(const BuildingProduceComponent& cycle);

// Begins a cycle at that UTC millisecond, in place of any that is running.
void StartCycle(World& world, Entity building, std::int64_t now);

} // namespace Quillmere
