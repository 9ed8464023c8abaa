#pragma once

#include "game/config/reading/Record.h"

namespace Quillmere {

struct BuildingAutomationInfo {
    std::string BuildingId;
    std::vector<int> AutomationLevelUps; // From each of these levels on, automation needs one card level more.
    RECORD_FIELDS(BuildingId, AutomationLevelUps)
};

struct BuildingsAutomationConfigData {
    int BaseAutomationCardLevel = 0;
    std::vector<BuildingAutomationInfo> BuildingAutomationInfos;
    RECORD_FIELDS(BaseAutomationCardLevel, BuildingAutomationInfos)
};

// The card level that a building needs to pay out without a tap. It rises as the campaign goes on.
class BuildingsAutomationConfig {
public:
    explicit BuildingsAutomationConfig(const Json& document);

    int GetAutomationCardLevel(std::string_view buildingId, int currentLevel) const;

    BuildingsAutomationConfigData ConfigData;
};

} // namespace Quillmere
