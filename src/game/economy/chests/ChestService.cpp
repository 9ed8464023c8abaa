/*
 * Decides what a chest holds and puts chest rewards on the entities that own them. A chest id that
 * is a known type gets rolled contents; any other is read row by row from the chest config. Rolled
 * chests seed the shared random generator with the entity's number and then draw hammers, card
 * rarities and single cards in that order, so the same entity, level and configs give the same
 * reward. A change in the number or order of the draws changes the contents of every chest rolled
 * afterwards.
 */
#include "game/economy/chests/ChestService.h"

#include "game/components/AnalyticsComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/config/BuildingConfig.h"
#include "game/config/CardsConfig.h"
#include "game/config/ChestTypesConfig.h"
#include "game/config/ChestsConfig.h"
#include "game/data/Data.h"
#include "game/economy/rewards/RewardData.h"
#include "game/level/BattleWorld.h"
#include "publisher/SourceType.h"

#include <map>

namespace Quillmere {
namespace {

using CardsByRarity = OrderedMap<RarityType, CardsConfig::CardList>;

int RollHammers(const ChestTypeData& type) {
    // The result lies within a tenth of the mean: with a coefficient of 1 at level 1 the mean is
    // 25, so the bounds are 22.5 and 27.5 before they become whole numbers.
    const float mean = type.ChestHammersCoefficient * (static_cast<float>(Data::Meta().CurrentLevel.Value()) * 6 + 19);
    return Random::Range(Saturate(std::max(mean - mean * 0.1f, 0.0f)), Saturate(mean + mean * 0.1f));
}

RarityType RollRarity(const ChestCardRarity& entry, const CardsByRarity& pool) {
    // A rarity without cards in the pool falls back to Common.
    if (!pool.Contains(entry.Rarity))
        return RarityType::Common;
    // The highest rarity has nothing above it, so it returns before the step to the next enum
    // value, which relies on the rarities being numbered in rising order.
    if (entry.Rarity == RarityType::MaxRarity)
        return entry.Rarity;
    const auto better = static_cast<RarityType>(static_cast<int>(entry.Rarity) + 1);
    return Random::Value() < entry.CardRarityImproveChance && pool.Contains(better) ? better : entry.Rarity;
}

std::map<RarityType, int> GetChestCardRaritiesSorted(int cardsLeft, const ChestTypeData& type,
                                                     const CardsByRarity& pool) {
    // Sorted by rarity, which fixes the order in which RollCards deals and draws.
    std::map<RarityType, int> counts;
    // Guaranteed cards come first, in the order of the config, and never exceed what is left. With
    // 5 cards and guarantees of 3 and 4, the entries get 3 and 2, and nothing remains to be drawn.
    for (const ChestCardRarity& entry : type.CardRarities)
        if (entry.Guaranteed >= 1 && cardsLeft > 0)
            cardsLeft -= counts[entry.Rarity] = std::min(entry.Guaranteed, cardsLeft);
    for (; cardsLeft > 0; --cardsLeft) {
        const float draw = Random::Value();
        float low = 0;
        // The chances lie end to end from 0: with 0.7 and 0.3, a draw of 0.8 misses the first
        // stretch and falls into the second.
        for (const ChestCardRarity& entry : type.CardRarities) {
            if (low <= draw && draw <= low + entry.Chance)
                ++counts[RollRarity(entry, pool)];
            low += entry.Chance;
        }
    }
    return counts;
}

// Picks that many different cards, and shares the copies out among them.
void DealCards(RewardData& reward, CardsConfig::CardList candidates, int kinds, int copies) {
    std::vector<const CardInfo*> picked;
    // No more kinds than copies, so that each picked card gets at least one. A drawn card leaves
    // the candidates, which are a copy of the pool's list, so it cannot be picked again. With no
    // candidates the copies are lost.
    while (std::ssize(picked) < std::min(kinds, copies) && !candidates.empty()) {
        const auto drawn = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
        picked.push_back(*drawn);
        candidates.erase(drawn);
    }
    // One copy per card is set aside and the last card takes whatever remains, so the sum is
    // exact. For 10 copies of 3 cards, 7 are left over; extras of 4, 2 and 1 give 5, 3 and 2.
    int rest = copies - static_cast<int>(picked.size());
    for (const CardInfo* card : picked) {
        const int extra = card == picked.back() || rest == 0 ? rest : Random::Range(1, rest);
        reward.Cards[card->Id] = 1 + extra;
        rest -= extra;
    }
}

void RollCards(RewardData& reward, const ChestTypeData& type) {
    // Each card is drawn on its own, so a damaged level number must not ask for billions.
    constexpr int MostCards = 100'000;
    const int total = std::clamp(
        Saturate(type.ChestCardsCoefficient * static_cast<float>(Data::Meta().CurrentLevel.Value())), 1, MostCards);
    Log::Info("Generate chest cards: {}", total);
    const CardsByRarity pool = Data::Configs().CardsConfig->GetCardsFromPoolSortedByRarity(type.CardsPool());
    for (const auto& [rarity, copies] : GetChestCardRaritiesSorted(total, type, pool)) {
        const CardGroupNumberRange* range = type.GetCardGroupNumberRage(rarity);
        // The copies of such a rarity are dropped, while the others are still dealt.
        if (!range) {
            Log::Error("Chest type {} has no range for {} cards", type.ChestType, NameOf(rarity));
            continue;
        }
        // With a threshold of 10, 35 copies make 3 groups; a range of 4 to 6 raises that to 4, one
        // of 1 to 2 lowers it to 2. A threshold of 0 counts as one group.
        const int groups = std::max(type.CardGroupsThreshold != 0 ? copies / type.CardGroupsThreshold : 0, 1);
        DealCards(reward, pool.GetOr(rarity, {}), groups < range->Min ? range->Min : std::min(groups, range->Max),
                  copies);
    }
}

} // namespace

bool ChestService::IsRandomChestType(std::string_view chestId) const {
    return Data::Configs().ChestTypesConfig->IsChestType(chestId);
}

RewardData ChestService::CreateRewardFromChest(std::string_view chestId, Entity chestEntity) const {
    RewardData reward = IsRandomChestType(chestId) ? CreateGeneratedChestReward(chestId, chestEntity.Number)
                                                   : CreateFixedChestReward(chestId);
    // A chest at the gates that brought no perks of its own gets these two.
    if (reward.Perks.empty() && BattleWorld().Has<GatesComponent>(chestEntity))
        reward.Perks = {"income1", "warrior1"};
    return reward;
}

RewardData ChestService::CreateFixedChestReward(std::string_view chestId) const {
    const ChestsConfig& chests = *Data::Configs().ChestsConfig;
    const std::vector<ChestConfigRewardData>* rows = chests.GetChestReward(chestId);
    if (!rows)
        return {};
    RewardData reward{.ChestVisualId = std::string(chests.GetChestVisualId(chestId))};
    // Rows of the same kind add up. A type that is neither soft currency, hammers nor a building
    // is taken as the id of a perk.
    for (const ChestConfigRewardData& row : *rows) {
        if (row.RewardType == ChestConfigRewardData::Soft)
            reward.Soft += row.RewardCount;
        else if (row.RewardType == ChestConfigRewardData::Hammer)
            reward.Hammer += row.RewardCount;
        else if (Data::Configs().BuildingConfig->IsBuilding(row.RewardType))
            reward.Cards[row.RewardType] += row.Count;
        else
            reward.Perks.push_back(row.RewardType);
    }
    return reward;
}

RewardData ChestService::CreateGeneratedChestReward(std::string_view chestType, int seed) const {
    Log::Info("CreateGeneratedChestReward: {}", seed);
    // Must come before the first roll, or the contents would depend on whatever was drawn earlier.
    Random::Seed(seed);
    RewardData reward{.ChestVisualId = std::string(chestType)};
    const ChestTypeData* type = Data::Configs().ChestTypesConfig->GetChestTypeConfig(chestType);
    // An unknown type leaves the reward with nothing but its visual id.
    if (type && type->ShouldGenerateHammers())
        reward.Hammer = RollHammers(*type);
    if (type && type->ShouldGenerateCards())
        RollCards(reward, *type);
    return reward;
}

ChestAnalyticsDataComponent DescribeFreeChest(std::string source, std::string_view chestId) {
    const std::string place = GetChestAnalyticsId(chestId, "");
    return {std::move(source), place, place, Publisher::SourceType::Free};
}

void OfferOwnChest(World& world, Entity owner) {
    const auto* chest = world.TryGet<ChestComponent>(owner);
    // The id is copied out before the owner gets new components, so nothing below depends on the
    // pointer.
    const std::string chestId = chest ? chest->Chest() : "";
    world.Set(owner, FieldRewardComponent{});
    world.Set(owner, ChestRewardComponent{chestId});
    world.Set(owner, DescribeFreeChest(world.Get<IdComponent>(owner).Id, chestId));
}

} // namespace Quillmere
