/*
 * Computes the health of gates as the base health times the multiplier of their level, or 1 when
 * the level has no row.
 */
#include "game/config/GatesConfig.h"

#include "game/config/reading/RecordReader.h"
#include "game/config/reading/Tables.h"

namespace Quillmere {

GatesConfig::GatesConfig(const Json& document)
    : ConfigData(ReadDocument<GatesConfigData>(document, ReadMode::Strict)) {}

LargeNumber GatesConfig::GetGatesHealth(int level) const {
    const GatesLevelConfig* factors = Tables::ForLevel(ConfigData.Levels, level, "the gates");
    if (!factors)
        return 1;
    // Checked before the cast, because a double beyond float's range must not be converted to
    // float.
    if (std::abs(factors->HealthMultiplier) <= std::numeric_limits<float>::max()) {
        // The product can still overflow: 1e37 fits a float, but times 100 it does not, so the
        // double path below takes over.
        const float health = static_cast<float>(factors->HealthMultiplier) * static_cast<float>(ConfigData.BaseHealth);
        if (std::isfinite(health))
            return health;
    }
    return Tables::Capped(factors->HealthMultiplier * ConfigData.BaseHealth);
}

} // namespace Quillmere
