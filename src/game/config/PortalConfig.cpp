/*
 * Reads the portal's timings and its rewards per level, and says what a reward costs. The
 * constructor sorts the level entries, and GetPortalRewardsByLevel relies on that order;
 * GetRewardById searches just the groups which that method returns.
 */
#include "game/config/PortalConfig.h"

#include "game/config/reading/RecordReader.h"
#include "game/config/reading/Tables.h"

namespace Quillmere {

// An ad outranks any price, then crystals, hammers and soft follow. GetPrice must test in the same
// order, or name and amount would disagree: with 5 crystals and 100 soft set, they give "crystals"
// and "5".
std::string_view PortalRewardData::GetCurrencyName() const {
    if (IsForAds)
        return "ads";
    if (CrystalsCount > 0)
        return "crystals";
    if (HammersCount > 0)
        return "hammers";
    return SoftCount > 0 ? "soft" : "";
}

std::optional<std::string> PortalRewardData::GetPrice() const {
    if (IsForAds)
        return std::nullopt;
    for (const int price : {CrystalsCount, HammersCount, SoftCount})
        if (price > 0)
            return std::to_string(price);
    return "";
}

Publisher::SourceType PortalRewardData::GetSourceType() const {
    using enum Publisher::SourceType;
    if (IsForAds)
        return Ads;
    if (CrystalsCount > 0)
        return HardCurrency;
    return SoftCount > 0 ? SoftCurrency : Free;
}

std::string PortalRewardData::ToString() const {
    return fmt::format("[PortalRewardData Id={} Type={} MinValue={} MaxValue={} IsForAds={} CrystalsCount={} "
                       "HammersCount={} SoftCount={}]",
                       Id, Type, MinValue, MaxValue, IsForAds ? "True" : "False", CrystalsCount, HammersCount,
                       SoftCount);
}

PortalConfig::PortalConfig(const Json& document)
    : ConfigData(ReadDocument<PortalConfigData>(document, ReadMode::Strict)) {
    // The lookup by level takes the last entry that fits, which is the right one only in ascending
    // order.
    Tables::SortBy(ConfigData.RewardsByLevels, &PortalRewardByLevelData::StartLevel);
    Log::Info("Portal config loaded");
}

// With start levels 1, 5 and 10, level 7 first takes the entry for 1, then replaces it with the
// one for 5. The span points into ConfigData, so it must not outlive the config.
std::span<const PortalRewardsGroup> PortalConfig::GetPortalRewardsByLevel(int level) const {
    std::span<const PortalRewardsGroup> groups;
    for (const PortalRewardByLevelData& entry : ConfigData.RewardsByLevels)
        if (entry.StartLevel <= level)
            groups = entry.RewardsGroups;
    return groups;
}

// A group that exists only under another level's entry is not found and gives null.
const PortalRewardsGroup* PortalConfig::GetRewardById(std::string_view groupId, int level) const {
    for (const PortalRewardsGroup& group : GetPortalRewardsByLevel(level))
        if (group.GroupId == groupId)
            return &group;
    return nullptr;
}

} // namespace Quillmere
