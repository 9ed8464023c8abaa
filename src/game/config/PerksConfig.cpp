/*
 * Reads the list of perks from its document and finds a perk by its id.
 */
#include "game/config/PerksConfig.h"

#include "game/config/reading/RecordReader.h"
#include "game/config/reading/Tables.h"

namespace Quillmere {

EnumNames NamesOf(PerkType) {
    static constexpr std::string_view Names[] = {"IncomeBoost", "WarriorDiscount"};
    return Names;
}

// The document is read as the bare list of perks, not as an object with a field that holds it.
PerksConfig::PerksConfig(const Json& document)
    : PerkConfigItems(ReadDocument<std::vector<PerkConfigItem>>(document, ReadMode::Lenient)) {}

const PerkConfigItem* PerksConfig::GetPerkInfoById(std::string_view id) const {
    return Tables::FindBy(PerkConfigItems, &PerkConfigItem::Id, id);
}

} // namespace Quillmere
