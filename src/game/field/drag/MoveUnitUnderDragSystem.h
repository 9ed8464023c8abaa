#pragma once

#include "engine/ecs/System.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Has a unit make way while another is held over its cell: a neighbour swaps, any other steps to the nearest free
// place. It goes back when the finger moves on. A merge partner stays where it is.
class MoveUnitUnderDragSystem final : public System {
public:
    void Run(World& world) override;
};

// Sends a unit that has made way back to its own cell.
void BringBackPushedUnit(World& world, Entity unit);
// It is no longer out of its place, and can be touched again.
void EndPush(World& world, Entity unit);

} // namespace Quillmere
