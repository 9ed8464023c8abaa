#pragma once

#include "engine/ecs/System.h"
#include "game/services/Prelude.h"

#include <optional>

// The systems that keep up what is derived from the occupied cells.
namespace Quillmere {

// Rebuilds the index from a cell to its occupants when somebody has asked for it.
class OccupiedMapSystem : public System {
public:
    void Init(World& world) override;
    void Run(World& world) override;
};

// Keeps the highest row of the tent, beyond which new units appear.
class TentMaxRowSystem : public System {
public:
    void Run(World& world) override;

private:
    std::optional<Vector2Int> _measuredAt;
};

// Finds the neighbour cells of every entity that has asked for it.
class UpdateNeighboursSystem : public System {
public:
    void Run(World& world) override;
};

} // namespace Quillmere
