#pragma once

#include "engine/ecs/Entity.h"
#include "game/config/LevelConfig.h"
#include "game/services/Service.h"

#include <string>

namespace Quillmere {

// The arithmetic of the campaign: which configured level a level number plays once the list has run out, how much
// stronger a level's objects are than they were authored, and which building stands where. It keeps no state.
class LevelService : public IService {
public:
    // The authored level of the entity, which must have a position, plus all that the configuration adds to it.
    int GetModifiedLevel(int baseLevel, Entity entity, LevelModifierType type) const;

    // The id of the level's building at that place, counted from 1. Buildings beyond the level's list are logged and
    // take the fallback ids that the list lacks, one after another; `fallbacksUsed` counts them.
    std::string GetBuildingIdByOrder(int order, int& fallbacksUsed) const;

    // The stage that the entity stands in; gates belong to the stage that they close. Row 0 counts with the rows
    // beyond the last gates.
    int GetChunkIndex(Entity entity) const;

    // The place in the level list of a level number, which counts from 1.
    int GetLevelIndex(int levelNumber, int levelsCount) const;
    // The place in the list that the cycle gives a level number; before the cycle begins, the place where it will.
    int GetCycledIndex(int levelNumber) const;
};

} // namespace Quillmere
