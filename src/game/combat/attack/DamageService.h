#pragma once

#include "engine/ecs/Entity.h"
#include "game/services/LargeNumber.h"
#include "game/services/Service.h"

#include <string_view>

namespace Engine {
class World;
}

namespace Quillmere {

// The one place that says how hard a warrior hits: by his level, and by the card for where he stands.
class DamageService final : public IService {
public:
    // One hit of this attacker now, with the level that a princess may have lent him.
    LargeNumber GetWarriorEntityDamage(const World& world, Entity attacker) const;
    LargeNumber GetWarriorDamage(std::string_view id, int level, bool onTower) const;
    // Without any card.
    LargeNumber GetBaseWarriorDamage(std::string_view id, int level) const;
    bool KillImmediatelyEnabled(const World& world, Entity attacker) const;
};

} // namespace Quillmere
