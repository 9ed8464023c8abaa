#pragma once

#include "game/config/reading/Record.h"
#include "game/services/LargeNumber.h"

namespace Quillmere {

struct GatesLevelConfig {
    int Level = 0;
    double HealthMultiplier = 0;
    RECORD_FIELDS(Level, HealthMultiplier)
};

struct GatesConfigData {
    int BaseHealth = 0;
    std::vector<GatesLevelConfig> Levels;
    RECORD_FIELDS(BaseHealth, Levels)
};

// How much gates can take.
class GatesConfig {
public:
    explicit GatesConfig(const Json& document);

    // In single precision for as long as that can hold the result.
    LargeNumber GetGatesHealth(int level) const;

    GatesConfigData ConfigData;
};

} // namespace Quillmere
