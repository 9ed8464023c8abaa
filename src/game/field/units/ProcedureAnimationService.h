#pragma once

#include "engine/ecs/Entity.h"
#include "game/services/Service.h"

namespace Quillmere {

// Starts the straight moves with which units glide to a cell. A new move replaces one that is under way.
class ProcedureAnimationService final : public IService {
public:
    void DirectMove(Entity entity, Vector3 from, Vector3 to, float time, bool destroyAfterMove) const;
    // From where the entity's object is now.
    void DirectMove(Entity entity, Vector3 to, float time, bool destroyAfterMove) const;
};

} // namespace Quillmere
