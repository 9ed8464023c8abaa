/*
 * Resolves a chest to its look, falling back from the given id to the default look.
 */
#include "game/config/ChestVisualConfig.h"

#include "game/config/ChestsConfig.h"
#include "game/config/reading/RecordReader.h"
#include "game/config/reading/Tables.h"
#include "game/data/Data.h"

namespace Quillmere {

const ChestVisualData& ChestVisualConfig::GetVisual(std::string_view visualId) const {
    // An empty id goes to the default without a warning; ChestsConfig has already logged the
    // unknown chest that produced it.
    if (!visualId.empty()) {
        if (const ChestVisualData* visual = ChestData.Find(visualId))
            return *visual;
        Log::Warning("Unknown chest visual id: {}", visualId);
    }
    return Tables::OrBlank(Tables::Lookup(ChestData, DefaultChest, "default chest visual"));
}

const ChestVisualData& ChestVisualConfig::GetVisualForChest(std::string_view chestId) const {
    // A direct match is tried first, so ChestsConfig is asked, and may log, only for other ids.
    return GetVisual(ChestData.Contains(chestId) ? chestId : Data::Configs().ChestsConfig->GetChestVisualId(chestId));
}

void FromJson(const Json& json, ChestVisualConfig& config) {
    ReadAsset(json, config);
}

} // namespace Quillmere
