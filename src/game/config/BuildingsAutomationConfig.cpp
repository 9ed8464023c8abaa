/*
 * Finds the card level that automation requires by counting how many of a building's thresholds
 * the current level has reached. A building without an entry gets the base level.
 */
#include "game/config/BuildingsAutomationConfig.h"

#include "game/config/reading/RecordReader.h"
#include "game/config/reading/Tables.h"

namespace Quillmere {

BuildingsAutomationConfig::BuildingsAutomationConfig(const Json& document)
    : ConfigData(ReadDocument<BuildingsAutomationConfigData>(document, ReadMode::Strict)) {
    Log::Info("Buildings automation config loaded");
}

int BuildingsAutomationConfig::GetAutomationCardLevel(std::string_view buildingId, int currentLevel) const {
    const int baseLevel = ConfigData.BaseAutomationCardLevel;
    const auto* info =
        Tables::FindBy(ConfigData.BuildingAutomationInfos, &BuildingAutomationInfo::BuildingId, buildingId);
    if (!info) {
        Log::Error("Building with id \"{0}\" was not found. Returning base automation level {1}.", buildingId,
                   baseLevel);
        return baseLevel;
    }
    const std::vector<int>& thresholds = info->AutomationLevelUps;
    // The thresholds have to ascend, since the search stops at the first one ahead. With base 2
    // and thresholds 5, 10 and 20, level 10 stops at index 2 and gives 4.
    const auto ahead = std::ranges::find_if(thresholds, [&](int threshold) { return threshold > currentLevel; });
    return Saturate(static_cast<double>(baseLevel + (ahead - thresholds.begin())));
}

} // namespace Quillmere
