#pragma once

#include "engine/ecs/World.h"
#include "game/services/Service.h"

#include <optional>
#include <string>

namespace Quillmere {

struct AttackTarget {
    Engine::Entity Entity;
    // The cell on which it was found.
    Vector2Int Position{0};
};

// Chooses what a warrior hits among all that stands within his reach: the player's choice first, then a target with a
// priority, then the one with the least health.
class AttackService final : public IService {
public:
    std::optional<AttackTarget> SelectAttackTarget(Entity attacker) const;
    // How long the running attacks will take to fell it; empty while there are none.
    std::string GetLeftToDestroyTime(World& world, Entity attacked) const;
    // Deals at once what every warrior would deal in that time, and says how many targets have no health left from it.
    int DealDamageOver(double seconds) const;
};

} // namespace Quillmere
