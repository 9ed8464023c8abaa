/*
 * Checks that a card's bonus reaches a warrior's damage only once the card has a level, and only
 * when the last argument is true. The base damage is read first and serves as the yardstick
 * throughout.
 */
#include "game/combat/attack/DamageService.h"

#include "game/config/CardsConfig.h"
#include "game/data/Data.h"
#include "support/BattleServicesTest.h"

namespace Quillmere {
namespace {

using DamageServiceTest = Testing::BattleServicesTest;

TEST_F(DamageServiceTest, OnlyTheUnlockedCardForWhereTheWarriorStandsHelps) {
    const DamageService& damage = Service::WarriorDamage();
    const double base = damage.GetBaseWarriorDamage("warrior", 3).Value();
    const CardInfo& archery = *Data::Configs().CardsConfig->GetCardInfoById(PerkCards::CardArcherDamageBoost);
    EXPECT_EQ(damage.GetWarriorDamage("warrior", 3, true), base);

    Data::Meta().Cards.SetCardLevel(archery.Id, 2);

    // The card's value is a percentage: 20 would multiply the base by 1.2.
    EXPECT_DOUBLE_EQ(damage.GetWarriorDamage("warrior", 3, true).Value(),
                     base * (1 + archery.GetLevelDataForLevel(2).ParametrValue / 100));
    EXPECT_EQ(damage.GetWarriorDamage("warrior", 3, false), base);
}

} // namespace
} // namespace Quillmere
