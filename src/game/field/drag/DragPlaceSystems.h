#pragma once

#include "engine/ecs/System.h"
#include "game/services/Prelude.h"

// Where a dragged unit would land if it were let go now.
namespace Quillmere {

// The landing cell is the one under the finger when that has a place for the unit, taken or not; otherwise it is the
// nearest cell that is possible for this kind of unit.
class BaseDragPlaceSystem : public System {
public:
    void Run(World& world) final;

private:
    virtual bool Handles(const World& world, Entity dragged) const = 0;
    // Whether the unit may land on an open cell in spite of this occupant. By default only a tower allows it.
    virtual bool MayLandOn(World& world, Entity dragged, Entity occupant, Vector2Int cell) const;

    bool IsTileAvailable(World& world, Entity dragged, Vector2Int cell) const;
    Vector2Int GetNearestAvailableTile(World& world, Entity dragged, Vector2Int finger, Vector2Int incumbent) const;
};

class UnitDragPlaceSystem final : public BaseDragPlaceSystem {
    bool Handles(const World& world, Entity dragged) const override;
};

class BafferDragPlaceSystem final : public BaseDragPlaceSystem {
    bool Handles(const World& world, Entity dragged) const override;
};

// Dynamite also lands on any target that a warrior could attack, from beside it or from a captured tower.
class BombDragPlaceSystem final : public BaseDragPlaceSystem {
    bool Handles(const World& world, Entity dragged) const override;
    bool MayLandOn(World& world, Entity dragged, Entity occupant, Vector2Int cell) const override;
};

} // namespace Quillmere
