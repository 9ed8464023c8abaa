#pragma once

#include "game/config/reading/Record.h"
#include "publisher/SourceType.h"

#include <optional>

namespace Quillmere {

namespace PortalRewardType {
inline constexpr std::string_view Warrior = "Warrior";
inline constexpr std::string_view Baffer = "Baffer";
inline constexpr std::string_view Soft = "Soft";
inline constexpr std::string_view Hammer = "Hammer";
inline constexpr std::string_view Dynamite = "Dynamite";
} // namespace PortalRewardType

struct PortalRewardData {
    std::string Id;
    std::string Type; // A PortalRewardType.
    int MinValue = 0;
    int MaxValue = 0; // Included.
    bool IsForAds = false;
    // The price; 0 for a currency that is not asked.
    int CrystalsCount = 0;
    int HammersCount = 0;
    int SoftCount = 0;
    RECORD_FIELDS(Id, Type, MinValue, MaxValue, IsForAds, CrystalsCount, HammersCount, SoftCount)

    // Empty for a free reward.
    std::string_view GetCurrencyName() const;
    // Nothing for an ad, and empty for a free reward.
    std::optional<std::string> GetPrice() const;
    Publisher::SourceType GetSourceType() const;
    std::string ToString() const;
    bool operator==(const PortalRewardData&) const = default;
};

// What one portal box holds. It is a value: a copy is a clone.
struct PortalRewardsGroup {
    std::string GroupId;
    int PoolLimit = 0; // Its copies in a refilled limited pool; 0 puts it into the unlimited pool.
    std::vector<PortalRewardData> Rewards;
    RECORD_FIELDS(GroupId, PoolLimit, Rewards)

    // A group is paid for like its first reward.
    bool IsForAds() const { return !Rewards.empty() && Rewards.front().IsForAds; }
    bool operator==(const PortalRewardsGroup&) const = default;
};

struct PortalRewardByLevelData {
    int StartLevel = 0;
    std::vector<PortalRewardsGroup> RewardsGroups;
    RECORD_FIELDS(StartLevel, RewardsGroups)
};

// All times are in seconds.
struct PortalConfigData {
    float BoxCreatePeriodMin = 0;
    float BoxCreatePeriodMax = 0;
    float PoolRestorePeriod = 0;
    float PassiveIncomeTimeBox = 0; // The passive income in one unit of a gold box.
    std::vector<PortalRewardByLevelData> RewardsByLevels;
    RECORD_FIELDS(BoxCreatePeriodMin, BoxCreatePeriodMax, PoolRestorePeriod, PassiveIncomeTimeBox, RewardsByLevels)
};

// How often the portal makes a box, and what boxes can hold in each level.
class PortalConfig {
public:
    explicit PortalConfig(const Json& document);

    // Empty below the first start level.
    std::span<const PortalRewardsGroup> GetPortalRewardsByLevel(int level) const;
    const PortalRewardsGroup* GetRewardById(std::string_view groupId, int level) const;

    PortalConfigData ConfigData;
};

} // namespace Quillmere
