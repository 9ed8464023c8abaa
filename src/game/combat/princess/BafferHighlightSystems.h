#pragma once

#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "game/combat/MarkerList.h"
#include "game/services/Prelude.h"
#include "game/services/pool/PoolItemType.h"

namespace Quillmere {

// Keeps hearts over every lifted warrior.
class HighlightBaffedEntitesSystem final : public System {
public:
    void Run(World& world) override;

private:
    MarkerList _highlights{PoolItemType::BafferHeartFx};
};

// Marks the cells on which a princess would lift a warrior: around her, or around her landing cell while she is
// carried. With several princesses, the last one standing has the marks.
class HighlightBafferSystem final : public System {
public:
    void Run(World& world) override;

private:
    MarkerList _highlights{PoolItemType::FieldHighlight};
    MarkerList _bafferPositionHighlight{PoolItemType::DragUnitPlaceHighlight};
};

} // namespace Quillmere
