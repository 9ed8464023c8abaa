/*
 * Keeps the ids of the won perks and works out their combined effect on demand. Values come from
 * the configuration on each call, so only the ids are held here and a repeated id multiplies
 * again.
 */
#include "game/data/PerkContainer.h"

#include "game/config/CardsConfig.h"
#include "game/config/PerksConfig.h"
#include "game/data/Data.h"

namespace Quillmere {

void PerkContainer::AddPerk(std::string perkId) {
    if (!Data::Configs().PerksConfig->GetPerkInfoById(perkId)) {
        Log::Error("Unknown perk: {}", perkId);
        return;
    }
    _activePerks.push_back(std::move(perkId));
    Changed.Raise();
}

double PerkContainer::GetValue(PerkType perkType) const {
    const Configs& configs = Data::Configs();
    double value = 1;
    for (const std::string& id : _activePerks) {
        const PerkConfigItem* perk = configs.PerksConfig->GetPerkInfoById(id);
        if (!perk || perk->Type != perkType)
            continue;
        // Starting from 1, two perks of 0.9 give 0.81.
        value *= perk->Value;
        // The card works only along with a perk of this type, since the loop skips the others; a
        // card without a value counts as 1.
        if (perkType == PerkType::WarriorDiscount)
            value *= configs.CardsConfig->GetUnlockedValue(PerkCards::CardWarriorPriceReduceFrontier).value_or(1);
    }
    return value;
}

} // namespace Quillmere
