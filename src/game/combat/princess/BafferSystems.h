#pragma once

#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "game/economy/offline/OfflineSystem.h"
#include "game/services/Prelude.h"

#include <vector>

namespace Quillmere {

// Makes the princesses that are asked for.
class CreateBafferSystem final : public System {
public:
    void Run(World& world) override;
};

// A princess's time also runs while the game is away.
class OfflineBafferSystem final : public OfflineSystem {
    void CatchUp(World& world, Absence absence) override;
};

// For as long as her time lasts, a princess lifts each warrior on the cells of her pattern by one level. Lifts do not
// add up. While she is carried she lifts nobody, and does not leave.
class BafferSystem final : public System {
public:
    void Run(World& world) override;

private:
    using Lifted = std::vector<Entity>;
    OrderedMap<Entity, Lifted> _activeBaffers;
};

} // namespace Quillmere
