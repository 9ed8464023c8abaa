#pragma once

#include "game/config/CardsConfig.h"

namespace Quillmere {

struct ChestCardRarity {
    RarityType Rarity = RarityType::Common;
    float Chance = 0;
    float CardRarityImproveChance = 0;
    int Guaranteed = 0;
    RECORD_FIELDS(Rarity, Chance, CardRarityImproveChance, Guaranteed)
};

// How many different cards share the copies of one rarity.
struct CardGroupNumberRange {
    RarityType Rarity = RarityType::Common;
    int Min = 0;
    int Max = 0;
    RECORD_FIELDS(Rarity, Min, Max)
};

struct ChestTypeData {
    std::string ChestType; // Also the id of the chest's look.
    float ChestHammersCoefficient = 0;
    float ChestCardsCoefficient = 0;
    std::vector<std::string> ChestRewardTypes; // "hammers", and "cards:" with the id of a pool.
    std::vector<ChestCardRarity> CardRarities;
    std::vector<CardGroupNumberRange> CardGroupsNumberRange;
    int CardGroupsThreshold = 0;
    RECORD_FIELDS(ChestType, ChestHammersCoefficient, ChestCardsCoefficient, ChestRewardTypes, CardRarities,
                  CardGroupsNumberRange, CardGroupsThreshold)

    const CardGroupNumberRange* GetCardGroupNumberRage(RarityType rarity) const;
    bool ShouldGenerateHammers() const;
    bool ShouldGenerateCards() const;
    // Empty when no pool is named.
    std::string CardsPool() const;
};

// The rules for chests whose contents are rolled, and grow with the player's level.
class ChestTypesConfig {
public:
    explicit ChestTypesConfig(const Json& document);

    // An unknown type is logged and gives null.
    const ChestTypeData* GetChestTypeConfig(std::string_view chestId) const;
    std::vector<std::string> ChestTypes() const;
    bool IsChestType(std::string_view chestId) const;

    std::vector<ChestTypeData> Types;
};

} // namespace Quillmere
