#pragma once

#include "engine/ecs/World.h"
#include "game/services/Service.h"

namespace Quillmere {

// The rule of merging: two units of one type and one real level become one of the next level.
class MergeService final : public IService {
public:
    bool CanMerge(const World& world, Entity entity1, Entity entity2) const;
    // As the occupied map has it; no entity when there is none.
    Entity GetMergeableEntityAtPos(Vector2Int pos) const;
    // The unit that a dragged one would merge with on its landing cell, if any.
    Entity GetMergePartner(const World& world, Entity dragged) const;
};

} // namespace Quillmere
