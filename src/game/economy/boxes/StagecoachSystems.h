#pragma once

#include "engine/ecs/System.h"
#include "game/economy/CellTap.h"

#include <cstdint>

// From level 3 on, the tent delivers a box with a warrior every few minutes.
namespace Quillmere {

// Puts minutes on the tent's timer, for no more boxes than there are free places. Gives the boxes that this makes due.
int AdvanceTentTimer(World& world, int minutes);

// Puts the time away on the tent's timer.
class OfflineStagecoachSystem final : public System {
public:
    void Init(World& world) override;
    void Run(World& world) override;

private:
    // When the loaded battle was saved, until that absence has been granted.
    std::optional<std::int64_t> _saveTimestamp;
};

// Runs the tent's timer, and delivers the boxes that are due, one a frame.
class StagecoachSystem final : public System {
public:
    void Run(World& world) override;

private:
    void UpdateTimer(World& world);

    int _boxesToSpawnCount = 0;
};

// Turns a tapped box into its warrior, even one that is still in the air.
class StagecoachCollectBoxes final : public System {
public:
    void Run(World& world) override;

private:
    CellTap _tap;
};

} // namespace Quillmere
