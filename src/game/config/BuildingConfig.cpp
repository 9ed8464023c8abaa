/*
 * Answers what a building earns, costs and withstands from records keyed by its id. The
 * constructor puts the upgrade bands of each building in order once, and the queries about local
 * levels then walk them from front to back through Bands. That walk relies on the order by Level
 * also being the order of the local level ranges. Unknown buildings, missing bands and levels
 * below the first band lead to neutral answers instead of failures.
 */
#include "game/config/BuildingConfig.h"

#include "game/config/reading/JsonHelper.h"
#include "game/config/reading/Tables.h"

namespace Quillmere {

namespace {

using BandList = std::span<const BuildingUpgradeData>;

constexpr int NoLevel = std::numeric_limits<int>::max();

// An empty list counts as below, so callers can leave early with their neutral value. Whoever then
// reads front() still has to test for emptiness, as GetNextFinalMultiplierLevel does.
bool IsBelow(BandList bands, int localLevel) {
    return bands.empty() || localLevel < bands.front().MinUpgradeLevel;
}

// A band's last level is not inside it: there the band is complete.
bool IsInside(const BuildingUpgradeData& band, int localLevel) {
    return band.MinUpgradeLevel <= localLevel && localLevel < band.MaxUpgradeLevel;
}

// The pointer leads into the config's own vector, because a BandList is only a view. Searching an
// empty list is harmless: it gives end(), and the result is null.
const BuildingUpgradeData* BandEndingOn(BandList bands, int localLevel) {
    const auto found = std::ranges::find(bands, localLevel, &BuildingUpgradeData::MaxUpgradeLevel);
    return IsBelow(bands, localLevel) || found == bands.end() ? nullptr : &*found;
}

} // namespace

const BuildingIncomeLevelData* BuildingIncomeData::GetLevelDataForLevel(int level) const {
    return Tables::FindBy(CardLevels, &BuildingIncomeLevelData::Level, level);
}

const BuildingUpgradeData* BuildingIncomeData::GetUpgradeDataForLevel(int level) const {
    return Tables::FindBy(Upgrades, &BuildingUpgradeData::Level, level);
}

BuildingConfig::BuildingConfig(const Json& document)
    : Buildings(JsonHelper::FromJsonById<BuildingConfigData>(document)) {
    // The band queries take the front as the lowest band and stop at the first match, so an
    // unsorted list would give wrong levels and multipliers.
    for (auto& [id, building] : Buildings)
        Tables::SortBy(building.Income.Upgrades, &BuildingUpgradeData::Level);
    Log::Info("Buildings config loaded");
}

std::vector<std::string> BuildingConfig::AllBuildings() const {
    std::vector<std::string> ids;
    for (const auto& [id, building] : Buildings)
        ids.push_back(id);
    return ids;
}

const BuildingConfigData* BuildingConfig::GetBuildingData(std::string_view id) const {
    return Tables::Lookup(Buildings, id, "building");
}

LargeNumber BuildingConfig::GetBuildingHealth(std::string_view id, int level) const {
    const BuildingConfigData* building = GetBuildingData(id);
    // Stays null when the building is unknown, so the next line may use building whenever factors
    // is set.
    const BuildingHealthLevelData* factors = building ? Tables::ForLevel(building->Health.Levels, level, id) : nullptr;
    return factors ? building->Health.BaseHealth * factors->HealthMultiplier : 1;
}

LargeNumber BuildingConfig::GetBuildingLocalUpgradeCost(std::string_view id, int nextLocalLevel) const {
    const BuildingConfigData* building = GetBuildingData(id);
    // An infinite price keeps an unknown building out of reach of any finite amount of gold.
    if (!building)
        return std::numeric_limits<double>::infinity();
    if (nextLocalLevel == 1)
        return 0;
    const BuildingIncomeData& income = building->Income;
    // Level 2 is the first paid step. With a base cost of 10 and a multiplier of 1.5, level 3
    // takes 2 steps and costs 10 * 2.25 = 22.5. Levels below 1 are clamped to 0 steps and so cost
    // the base price.
    const int steps = std::max(nextLocalLevel, 1) - 1;
    return income.BaseLocalLevelUpgradeCost * Tables::Power(income.LocalLevelUpgradeCostMultiplier, steps);
}

int BuildingConfig::GetBuildingLevel(std::string_view id, int localLevel) const {
    const BandList bands = Bands(id);
    if (IsBelow(bands, localLevel))
        return 1;
    const auto isAhead = [&](const BuildingUpgradeData& band) { return band.MaxUpgradeLevel > localLevel; };
    // The index of the first band that ends later equals the number of bands already finished.
    // With bands 1-10 and 11-25, level 10 gives 1 and level 30 finds none ahead, which gives 2.
    return static_cast<int>(std::ranges::find_if(bands, isAhead) - bands.begin());
}

double BuildingConfig::GetUpgradeIncomeMultiplier(std::string_view id, int localLevel) const {
    const BandList bands = Bands(id);
    double multiplier = 1;
    if (IsBelow(bands, localLevel))
        return multiplier;
    // Multiplies level by level. With a band 1-3, factor 2 and final factor 5, level 2 gives 2 * 2
    // = 4 and level 3 gives 8 * 5 = 40. If the next band starts at 4 with factor 3, level 4 gives
    // 120. Past the last band the full product of all bands remains.
    for (const BuildingUpgradeData& band : bands) {
        for (int level = band.MinUpgradeLevel;; ++level) {
            multiplier *= band.LocalLevelUpgradeIncomeMultiplier;
            // Must come before the comparison with localLevel: on the band's last level the loop
            // has to break, not return, so that the final factor is still applied.
            if (level >= band.MaxUpgradeLevel)
                break;
            if (level == localLevel)
                return multiplier;
        }
        multiplier *= band.LocalLevelUpgradeIncomeMultiplierFinal;
        if (band.MaxUpgradeLevel == localLevel)
            break;
    }
    return multiplier;
}

double BuildingConfig::GetFinalMultiplier(std::string_view id, int localLevel) const {
    const BuildingUpgradeData* band = BandEndingOn(Bands(id), localLevel);
    return band ? band->LocalLevelUpgradeIncomeMultiplierFinal : 1;
}

bool BuildingConfig::IsFinalUpgradeLevel(std::string_view id, int localLevel) const {
    return BandEndingOn(Bands(id), localLevel) != nullptr;
}

int BuildingConfig::GetNextFinalMultiplierLevel(std::string_view id, int localLevel) const {
    const BandList bands = Bands(id);
    if (IsBelow(bands, localLevel))
        return bands.empty() ? NoLevel : bands.front().MaxUpgradeLevel;
    // With bands 1-10 and 11-25, level 4 gives 10, level 10 gives 25, and level 25 gives NoLevel.
    // A level in a gap between bands matches neither test and also ends at NoLevel.
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (IsInside(bands[i], localLevel))
            return bands[i].MaxUpgradeLevel;
        if (localLevel == bands[i].MaxUpgradeLevel)
            return i + 1 < bands.size() ? bands[i + 1].MaxUpgradeLevel : NoLevel;
    }
    return NoLevel;
}

int BuildingConfig::GetPrevFinalMultiplierLevel(std::string_view id, int localLevel) const {
    const BandList bands = Bands(id);
    if (IsBelow(bands, localLevel))
        return 0;
    // Mirrors GetNextFinalMultiplierLevel so that both results enclose the level. With bands 1-10
    // and 11-25, level 15 gives 10 here and 25 there; level 10 gives 10 itself, the start of the
    // way to 25.
    for (const BuildingUpgradeData& band : bands) {
        if (IsInside(band, localLevel))
            return band.MinUpgradeLevel - 1;
        if (localLevel == band.MaxUpgradeLevel)
            return localLevel;
    }
    return 0;
}

// The span refers to the vector inside Buildings, so it must not outlive a change to that map. An
// unknown building and one without bands both yield an empty span, which IsBelow catches.
BandList BuildingConfig::Bands(std::string_view id) const {
    const BuildingConfigData* building = GetBuildingData(id);
    if (!building)
        return {};
    if (building->Income.Upgrades.empty())
        Log::Error("Building {} has no upgrade bands", id);
    return building->Income.Upgrades;
}

} // namespace Quillmere
