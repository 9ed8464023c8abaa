#pragma once

#include "game/services/Service.h"

namespace Quillmere {

// Counts the warriors, princesses and enemies of the running battle. Without a battle there are none.
class UnitService final : public IService {
public:
    // On the field, requested, or still in a box of the tent: the number that `MaxUnits` limits.
    int GetCurrentWarriorCount() const;
    int GetBafferCount() const;
    // Also leaves room for the warriors in portal boxes. It can be negative.
    int GetPossibleToSpawnWarriorCount() const;

    int GetEnemiesLeftCount() const;
    // Between the gates that close the current stage and the ones before them.
    int GetEnemiesLeftCountOnStage() const;
    // The lowest integer when there is no warrior.
    int GetMaxWarriorLevel() const;
};

} // namespace Quillmere
