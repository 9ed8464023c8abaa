#pragma once

#include "engine/ecs/Entity.h"
#include "game/services/Service.h"

namespace Quillmere {

// Answers questions about the gates of the running battle.
class GatesService : public IService {
public:
    // Gates stay shut until every producing building up to their row is captured and its chest claimed, and every cage
    // in front of them is gone.
    bool CanOpenGates(Entity gates) const;
    // The nearest gates that are not destroyed, or no entity.
    Entity GetCurrentGateEntity() const;
    // The place of those among the level's gates, counted from 1; 0 when there are none.
    int GetCurrentGateNumber() const;
};

} // namespace Quillmere
