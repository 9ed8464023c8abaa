/*
 * Looks up cards, their effect per level and the pools they belong to. The card records hold only
 * fixed data; whether a card is opened or owned, and at which level, is read from the player's
 * saved state through Data::Meta() on each call. Pool queries resolve the listed ids to cards and
 * drop those not yet opened.
 */
#include "game/config/CardsConfig.h"

#include "engine/core/Text.h"
#include "game/config/reading/RecordReader.h"
#include "game/config/reading/Tables.h"
#include "game/data/Data.h"

namespace Quillmere {

EnumNames NamesOf(RarityType) {
    // In the order of the enum's values. MaxRarity shares the value of Mythic and needs no name of
    // its own.
    static constexpr std::string_view Names[] = {"Common", "Rare", "Epic", "Mythic"};
    return Names;
}

const CardLevelData& CardInfo::GetLevelDataForLevel(int level) const {
    // Some effects are divisors, so the stand-in's must not be 0.
    static constexpr int Unaffordable = std::numeric_limits<int>::max();
    // Static, because the method returns a reference that has to outlive the call.
    static constexpr CardLevelData NoLevel{.ParametrValue = 1, .CostCards = Unaffordable, .CostBottles = Unaffordable};
    const CardLevelData* data = Tables::ForLevel(CardLevels, level, Id);
    return data ? *data : NoLevel;
}

std::string CardInfo::GetFormattedValue(int level) const {
    return LargeNumbersFormatter::Format(GetLevelDataForLevel(level).ParametrValue, 3);
}

int CardInfo::MaxLevel() const {
    // Searches for the highest level instead of taking the last entry, so the result does not
    // depend on the order of the list.
    return CardLevels.empty() ? 0 : std::ranges::max(CardLevels, {}, &CardLevelData::Level).Level;
}

bool CardInfo::IsOpened() const {
    return Data::Meta().CurrentLevel.Value() >= OpenLevel;
}

bool CardInfo::IsOwned() const {
    // An unlocked card still does not count as owned while the current level is below its
    // OpenLevel.
    return IsOpened() && Data::Meta().Cards.IsCardUnlocked(Id);
}

std::vector<std::string> CardPoolData::PoolCardsArray() const {
    return Split(Cards, ',');
}

CardsConfig::CardsConfig(const Json& document) {
    RecordReader(ReadMode::Strict).Read(document, *this);
}

const CardInfo* CardsConfig::GetCardInfoById(std::string_view id) const {
    return Tables::FindBy(CardInfos, &CardInfo::Id, id);
}

std::optional<double> CardsConfig::GetUnlockedValue(std::string_view id) const {
    const CardsMeta& owned = Data::Meta().Cards;
    // The lock is tested first, so a locked card is not looked up. An unlocked id without a record
    // also ends in nullopt.
    const CardInfo* card = owned.IsCardUnlocked(id) ? GetCardInfoById(id) : nullptr;
    if (!card)
        return std::nullopt;
    return card->GetLevelDataForLevel(owned.GetCardLevel(id).Value()).ParametrValue;
}

CardsConfig::CardList CardsConfig::GetOpenedCardsFromPool(std::string_view poolId) const {
    const CardPoolData* pool = Tables::FindBy(CardPools, &CardPoolData::PoolId, poolId);
    if (!pool) {
        Log::Error("Unknown card pool id: {}", poolId);
        return {};
    }
    CardList opened;
    // Keeps the order of the pool, and an id listed twice appears twice. The pointers lead into
    // CardInfos and become invalid if that vector is changed.
    for (const std::string& id : pool->PoolCardsArray()) {
        const CardInfo* card = GetCardInfoById(id);
        if (!card)
            Log::Error("Unknown card id \"{}\" in the pool {}", id, poolId);
        else if (card->IsOpened())
            opened.push_back(card);
    }
    return opened;
}

OrderedMap<RarityType, CardsConfig::CardList>
CardsConfig::GetCardsFromPoolSortedByRarity(std::string_view cardsPoolId) const {
    OrderedMap<RarityType, CardList> byRarity;
    for (const CardInfo* card : GetOpenedCardsFromPool(cardsPoolId))
        byRarity[card->RarityType].push_back(card);
    return byRarity;
}

} // namespace Quillmere
