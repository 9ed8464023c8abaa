#pragma once

#include "engine/ecs/System.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Keeps interstitials away for a while when the player has come back from a long absence, claimed a gate or begun a new
// level. No waiting request survives the end of such a window.
class InterstitialBlockSystem final : public System {
public:
    void Run(World& world) override;
};

} // namespace Quillmere
