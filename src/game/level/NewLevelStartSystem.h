#pragma once

#include "engine/ecs/System.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Tells the other systems, for one frame, that this is the first battle of its level number.
class NewLevelStartSystem : public System {
public:
    void Init(World& world) override;
};

} // namespace Quillmere
