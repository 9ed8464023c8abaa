#pragma once

#include "engine/ecs/System.h"
#include "game/components/InputComponents.h"

namespace Quillmere {

// Picks a unit up, carries it with the finger and marks where it is let go. Only its scene object moves: it keeps its
// cell until the merge, the dynamite or the placing resolves the drop later in the same frame.
class DragSystem final : public System {
public:
    void Run(World& world) override;

private:
    void PickUp(World& world, const TileTouchComponent& touch);
    void Carry(World& world, Entity unit, const DragTouchComponent& touch) const;

    // From the touched point of the field to the unit's object, along the rows.
    float _gripOffsetZ = 0;
};

} // namespace Quillmere
