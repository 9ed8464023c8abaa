/*
 * Keeps the list of levels and answers queries by index, bending an index outside the list to a
 * level that exists.
 */
#include "game/config/LevelConfig.h"

#include "game/config/reading/RecordReader.h"
#include "game/config/reading/Tables.h"

namespace Quillmere {

LevelConfig::LevelConfig(const Json& document) {
    // Without a document the list stays empty, and GetLevelData then returns a blank level.
    if (document)
        LevelInfos = ReadDocument<LevelConfigData>(document, ReadMode::Lenient);
}

std::vector<std::string> LevelConfig::GetLevelsList() const {
    std::vector<std::string> names;
    names.reserve(LevelInfos.LevelList.size());
    for (const LevelConfigItemData& level : LevelInfos.LevelList)
        names.push_back(level.LevelPrefab);
    return names;
}

const LevelConfigItemData& LevelConfig::GetLevelData(int levelIndex) const {
    const std::vector<LevelConfigItemData>& levels = LevelInfos.LevelList;
    // An empty list must be caught here, since the last line would index it with -1.
    if (levelIndex < 0 || levels.empty()) {
        Log::Error("The level list has no entry {}", levelIndex);
        return levels.empty() ? Tables::Blank<LevelConfigItemData>() : levels.front();
    }
    // With five levels, index 7 becomes 4.
    return levels[std::min(levelIndex, GetLevelsCount() - 1)];
}

} // namespace Quillmere
