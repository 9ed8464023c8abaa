/*
 * Reads the rules of generated chests, whose reward list is plain text that is interpreted again
 * on each query. The ShouldGenerate methods and CardsPool share one prefix search, so they agree
 * on which entry counts.
 */
#include "game/config/ChestTypesConfig.h"

#include "engine/core/Text.h"
#include "game/config/reading/JsonHelper.h"
#include "game/config/reading/Tables.h"

namespace Quillmere {

namespace {

// Compares only the start of each entry, ignoring case, and the first match wins. An entry shorter
// than the word is cut at its own length and simply does not match.
const std::string* FindStartingWith(const std::vector<std::string>& entries, std::string_view word) {
    for (const std::string& entry : entries)
        if (EqualsIgnoringCase(std::string_view(entry).substr(0, word.size()), word))
            return &entry;
    return nullptr;
}

} // namespace

const CardGroupNumberRange* ChestTypeData::GetCardGroupNumberRage(RarityType rarity) const {
    return Tables::FindBy(CardGroupsNumberRange, &CardGroupNumberRange::Rarity, rarity);
}

bool ChestTypeData::ShouldGenerateHammers() const {
    return FindStartingWith(ChestRewardTypes, "hammers") != nullptr;
}

bool ChestTypeData::ShouldGenerateCards() const {
    return FindStartingWith(ChestRewardTypes, "cards") != nullptr;
}

std::string ChestTypeData::CardsPool() const {
    // An entry "cards:basic" splits into two pieces and gives "basic". A bare "cards" gives one
    // piece, hence the size test before pieces[1].
    const std::vector<std::string> pieces = Split(Tables::OrBlank(FindStartingWith(ChestRewardTypes, "cards")), ':');
    return pieces.size() > 1 ? pieces[1] : std::string();
}

ChestTypesConfig::ChestTypesConfig(const Json& document) : Types(JsonHelper::FromJson<ChestTypeData>(document)) {}

const ChestTypeData* ChestTypesConfig::GetChestTypeConfig(std::string_view chestId) const {
    const ChestTypeData* type = Tables::FindBy(Types, &ChestTypeData::ChestType, chestId);
    if (!type)
        Log::Error("Unknown chest type: {}", chestId);
    return type;
}

std::vector<std::string> ChestTypesConfig::ChestTypes() const {
    std::vector<std::string> ids;
    ids.reserve(Types.size());
    for (const ChestTypeData& type : Types)
        ids.push_back(type.ChestType);
    return ids;
}

// Unlike GetChestTypeConfig it logs nothing, so it suits callers such as GetChestAnalyticsId, for
// which a fixed chest's id is a normal input.
bool ChestTypesConfig::IsChestType(std::string_view chestId) const {
    return Tables::FindBy(Types, &ChestTypeData::ChestType, chestId) != nullptr;
}

} // namespace Quillmere
