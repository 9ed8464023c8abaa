#pragma once

#include "game/config/reading/Record.h"

namespace Quillmere {

enum class LevelModifierType { Enemy, Building, Gate };

struct CycledChunkLevelModifier {
    int CycledChunkGateLevelModifier = 0;
    int CycledChunkEnemyLevelModifier = 0;
    int CycledChunkBuildingLevelModifier = 0;
    RECORD_FIELDS(CycledChunkGateLevelModifier, CycledChunkEnemyLevelModifier, CycledChunkBuildingLevelModifier)
};

struct ChunkLevelModifiers {
    int ChunkEnemyLevelModifier = 0;
    int ChunkGateLevelModifier = 0;
    int ChunkBuildingLevelModifier = 0;
    RECORD_FIELDS(ChunkEnemyLevelModifier, ChunkGateLevelModifier, ChunkBuildingLevelModifier)
};

struct LevelConfigItemData {
    std::string LevelPrefab; // The name of the level's asset.
    int GlobalEnemyLevelModifier = 0;
    int GlobalGateLevelModifier = 0;
    int GlobalBuildingLevelModifier = 0;
    std::vector<std::string> BuildingsList;                          // The ids of the level's buildings, nearest first.
    std::vector<Quillmere::ChunkLevelModifiers> ChunkLevelModifiers; // One for each stage.
    RECORD_FIELDS(LevelPrefab, GlobalEnemyLevelModifier, GlobalGateLevelModifier, GlobalBuildingLevelModifier,
                  BuildingsList, ChunkLevelModifiers)
};

struct LevelConfigData {
    std::vector<CycledChunkLevelModifier> CycledChunkLevelModifiers; // One for each stage, added once per loop.
    std::vector<std::string> BuildingsFallbackList;
    std::vector<LevelConfigItemData> LevelList;
    RECORD_FIELDS(CycledChunkLevelModifiers, BuildingsFallbackList, LevelList)
};

// The levels in the order of play, each with its buildings and with what is added to the levels of its objects.
class LevelConfig {
public:
    explicit LevelConfig(const Json& document);

    std::vector<std::string> GetLevelsList() const;
    int GetLevelsCount() const { return static_cast<int>(LevelInfos.LevelList.size()); }
    // An index past the end gives the last level.
    const LevelConfigItemData& GetLevelData(int levelIndex) const;

    LevelConfigData LevelInfos;
};

} // namespace Quillmere
