#pragma once

#include "game/config/ObjectLink.h"

namespace Quillmere {

// The animated object of the sample state machine.
struct StateMachineConfig {
    GameObjectLink PlayerAnimator;
    RECORD_FIELDS(PlayerAnimator)
};

void FromJson(const Json& json, StateMachineConfig& config);

} // namespace Quillmere
