#pragma once

#include "game/config/reading/Record.h"
#include "game/services/LargeNumber.h"

namespace Quillmere {

struct ChestConfigRewardData {
    static constexpr std::string_view Soft = "soft";
    static constexpr std::string_view Hammer = "hammer";

    std::string RewardType; // Gold, hammers, a building's id for copies of its card, or a perk's id.
    int Count = 0;
    RECORD_FIELDS(RewardType, Count)

    LargeNumber RewardCount; // The count of gold and of hammers.
};

struct ChestRewardVariantConfig {
    std::vector<ChestConfigRewardData> Rewards;
    RECORD_FIELDS(Rewards)
};

struct ChestConfigData {
    std::string Id;
    std::string VisualId;
    std::vector<ChestRewardVariantConfig> Variants;
    RECORD_FIELDS(Id, VisualId, Variants)
};

// The chests whose contents are fixed. An unknown id is logged.
class ChestsConfig {
public:
    explicit ChestsConfig(const Json& document);

    // Empty for an unknown chest.
    std::string_view GetChestVisualId(std::string_view chestId) const;
    // Null unless the chest has exactly one variant.
    const std::vector<ChestConfigRewardData>* GetChestReward(std::string_view chestId) const;

    OrderedMap<std::string, ChestConfigData> Chests;

private:
    const ChestConfigData* Find(std::string_view chestId) const;
};

// The name that a chest is reported under: a generated one by its type and the postfix, a fixed one by its look and id.
std::string GetChestAnalyticsId(std::string_view chestId, std::string_view specialChestPostfix);

} // namespace Quillmere
