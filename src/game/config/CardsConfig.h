#pragma once

#include "game/config/reading/Record.h"

#include <optional>

namespace Quillmere {

enum class RarityType { Common, Rare, Epic, Mythic, MaxRarity = Mythic };
EnumNames NamesOf(RarityType);

// The cards with an effect on the whole game. Every other card has the id of the building that it improves.
namespace PerkCards {
inline constexpr std::string_view CardGoldSkeleton = "card_gold_skeleton";
inline constexpr std::string_view CardGoldBuildings = "card_gold_building";
inline constexpr std::string_view CardWarriorPriceReduceFrontier = "card_warrior_price_reduce_frontier";
inline constexpr std::string_view CardWarriorPriceReduceGlobal = "card_warrior_price_reduce_global";
inline constexpr std::string_view CardIncreaseHammerDrop = "card_increase_hammer_drop";
inline constexpr std::string_view CardDecreasePortalTimer = "card_decrease_portal_timer";
inline constexpr std::string_view CardArcherDamageBoost = "card_archer_damage_boost";
inline constexpr std::string_view CardWarriorDamageBoost = "card_warrior_damage_boost";
} // namespace PerkCards

struct CardLevelData {
    int Level = 0;
    double ParametrValue = 0; // The effect: a factor, a divisor or a percentage, depending on the card.
    // The copies and the hammers that reaching this level costs.
    int CostCards = 0;
    int CostBottles = 0;
    RECORD_FIELDS(Level, ParametrValue, CostCards, CostBottles)
};

// One card of the library. Its title, descriptions and format are text keys.
struct CardInfo {
    std::string Id;
    std::string Title;
    std::string Icon;
    Quillmere::RarityType RarityType = Quillmere::RarityType::Common;
    int OpenLevel = 0;
    std::string Description;
    std::string CurrencyIcon;
    std::string EffectTitle;
    std::string EffectDescription = "UI.Cards.Effect";
    std::vector<CardLevelData> CardLevels;
    std::string ValueFormat = "UI.CardName.EffectDescription.Building";
    RECORD_FIELDS(Id, Title, Icon, RarityType, OpenLevel, Description, CurrencyIcon, EffectTitle, EffectDescription,
                  CardLevels, ValueFormat)

    // A level that is not listed gets the last entry. A card without levels is logged, and nobody can afford it.
    const CardLevelData& GetLevelDataForLevel(int level) const;
    std::string GetFormattedValue(int level) const;
    int MaxLevel() const;
    // The sprite of the card's picture.
    std::string IconPath() const { return "Icons/Buildings/" + Icon; }

    // Whether the player has come far enough to find this card.
    bool IsOpened() const;
    bool IsOwned() const;
};

struct CardPoolData {
    std::string PoolId;
    std::string Cards; // Ids separated by commas, without blanks.
    RECORD_FIELDS(PoolId, Cards)

    std::vector<std::string> PoolCardsArray() const;
};

// The cards of the library, and the pools that chests draw them from.
class CardsConfig {
public:
    using CardList = std::vector<const CardInfo*>;

    explicit CardsConfig(const Json& document);

    const std::vector<CardInfo>& AllCards() const { return CardInfos; }
    const CardInfo* GetCardInfoById(std::string_view id) const;
    // The effect of a card at the player's level of it; nothing while it is locked.
    std::optional<double> GetUnlockedValue(std::string_view id) const;

    CardList GetOpenedCardsFromPool(std::string_view poolId) const;
    // A rarity without an opened card has no key.
    OrderedMap<RarityType, CardList> GetCardsFromPoolSortedByRarity(std::string_view cardsPoolId) const;

    std::vector<CardInfo> CardInfos;
    std::vector<CardPoolData> CardPools;
    RECORD_FIELDS(CardInfos, CardPools)
};

} // namespace Quillmere
