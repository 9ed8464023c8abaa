/*
 * Serves chests with fixed contents and builds the name under which a chest of either kind is
 * reported. The constructor cleans the reward lists once after reading, so later queries hand out
 * pointers and views into the stored records without copying.
 */
#include "game/config/ChestsConfig.h"

#include "game/config/ChestTypesConfig.h"
#include "game/config/reading/JsonHelper.h"
#include "game/data/Data.h"

namespace Quillmere {

namespace {

// RewardCount is not among the record's fields, so reading leaves it at its default and it is
// filled here. Other reward types keep only Count. Placeholder entries go first, so nobody who
// reads the lists meets them.
void Prepare(std::vector<ChestConfigRewardData>& rewards) {
    std::erase_if(rewards, [](const ChestConfigRewardData& reward) { return reward.RewardType == "dummy"; });
    for (ChestConfigRewardData& reward : rewards)
        if (reward.RewardType == ChestConfigRewardData::Soft || reward.RewardType == ChestConfigRewardData::Hammer)
            reward.RewardCount = reward.Count;
}

} // namespace

ChestsConfig::ChestsConfig(const Json& document) : Chests(JsonHelper::FromJsonById<ChestConfigData>(document)) {
    for (auto& [id, chest] : Chests)
        for (ChestRewardVariantConfig& variant : chest.Variants)
            Prepare(variant.Rewards);
}

std::string_view ChestsConfig::GetChestVisualId(std::string_view chestId) const {
    const ChestConfigData* chest = Find(chestId);
    return chest ? chest->VisualId : std::string_view();
}

const std::vector<ChestConfigRewardData>* ChestsConfig::GetChestReward(std::string_view chestId) const {
    const ChestConfigData* chest = Find(chestId);
    if (!chest)
        return nullptr;
    if (chest->Variants.empty())
        Log::Error("Chest {} has no rewards", chestId);
    // Several variants give null without a log entry, since no single list could be named; callers
    // must test the result.
    return chest->Variants.size() == 1 ? &chest->Variants.front().Rewards : nullptr;
}

const ChestConfigData* ChestsConfig::Find(std::string_view chestId) const {
    const ChestConfigData* chest = Chests.Find(chestId);
    if (!chest)
        Log::Error("No chest reward with id: {}", chestId);
    return chest;
}

std::string GetChestAnalyticsId(std::string_view chestId, std::string_view specialChestPostfix) {
    const Configs& configs = Data::Configs();
    const bool isGenerated = configs.ChestTypesConfig->IsChestType(chestId);
    const std::string_view kind = isGenerated ? chestId : configs.ChestsConfig->GetChestVisualId(chestId);
    // A generated "wooden" with the postfix "bonus" becomes "wooden_bonus"; a fixed "gift_1" that
    // looks like "wooden" becomes "wooden_gift_1". Without a postfix the underscore is left out
    // too.
    const std::string_view postfix = isGenerated ? specialChestPostfix : chestId;
    return postfix.empty() ? std::string(kind) : fmt::format("{}_{}", kind, postfix);
}

} // namespace Quillmere
