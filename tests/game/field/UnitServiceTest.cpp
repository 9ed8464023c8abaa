/*
 * Checks the counting done by the unit and shop services on hand-made entities, without running a
 * battle frame. The services work out their answers from the components in the field, the
 * configured limits and the number of warriors bought, so each step adds or changes one of these
 * and asks again.
 */
#include "game/field/units/UnitService.h"

#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/PortalConfig.h"
#include "game/config/WarriorShopConfig.h"
#include "game/data/Data.h"
#include "game/field/units/UnitShopService.h"
#include "support/BattleServicesTest.h"

#include <limits>

namespace Quillmere {
namespace {

using UnitServiceTest = Testing::BattleServicesTest;

TEST_F(UnitServiceTest, WarriorsCountWhereverTheyAreOnTheirWay) {
    const UnitService& units = Service::UnitService();
    const PortalRewardsGroup warrior{.Rewards = {{.Type = "Warrior"}}};
    const PortalRewardsGroup gold{.Rewards = {{.Type = "Soft"}, {.Type = "Warrior"}}};
    Field.Create(AttackerComponent{});
    Field.Create(AttackerComponent{}, DestroyedComponent{});
    Field.Create(StagecoachRewardComponent{});
    Field.Create(CreateUnitRequestComponent{});
    Field.Create(CreateUnitRequestComponent{}, BafferRequestFlag{});
    Field.Create(CreateUnitRequestComponent{}, DynamiteRewardComponent{});
    Field.Create(BafferComponent{});
    // The boxes hold pointers to the groups above, which must therefore outlive them. The last box
    // has no group, and counting has to cope with that.
    Field.Create(PortalRewardBoxComponent{&warrior});
    Field.Create(PortalRewardBoxComponent{&gold});
    Field.Create(PortalRewardBoxComponent{});

    EXPECT_EQ(units.GetCurrentWarriorCount(), 3);
    EXPECT_EQ(units.GetBafferCount(), 2);
    SetRemote(R"({"MaxUnits": 10})");
    EXPECT_EQ(units.GetPossibleToSpawnWarriorCount(), 6);
    SetRemote(R"({"MaxUnits": 1})");
    // The result is not held at zero: a limit below the present number gives a negative count.
    EXPECT_EQ(units.GetPossibleToSpawnWarriorCount(), -2);
}

TEST_F(UnitServiceTest, TheShopLevelAndTheStagesEnemiesAreCountedFromTheBattle) {
    // Each pair is a level and the purchases it takes, so the levels end at 5, 15 and 35 bought.
    // With 7 bought, 2 of the 10 for level 2 are done, which gives 0.2. At 35 the list is used up
    // and the level is 0.
    Data::Configs().WarriorShopConfig->ConfigData.Levels = {{1, 5}, {2, 10}, {4, 20}};
    const UnitShopService& shop = Service::UnitShopService();
    for (const auto& [bought, level, progress] :
         {std::tuple{0, 1, 0.0f}, {4, 1, 0.8f}, {7, 2, 0.2f}, {15, 4, 0.0f}, {34, 4, 0.95f}, {35, 0, 0.0f}}) {
        Data::Battle().Empty.WarriorsBought.Set(bought);
        EXPECT_EQ(shop.GetCurrentShopWarriorLevel(), level) << bought << " bought";
        EXPECT_FLOAT_EQ(shop.GetUnitLevelProgress(), progress) << bought << " bought";
    }

    const UnitService& units = Service::UnitService();
    EXPECT_EQ(units.GetEnemiesLeftCountOnStage(), 0) << "without gates";
    // Both ends of a stage are left out: rows 0 and 5 do not count for the first one, nor rows 5
    // and 9 for the second.
    Data::Battle().GatesPos = {0, 5, 9};
    const Entity first = Field.Create(GatesComponent{}, PositionComponent{{5, 2}});
    Field.Create(GatesComponent{}, PositionComponent{{9, 2}});
    for (const int row : {0, 3, 4, 5, 6, 8, 9})
        Field.Create(EnemyComponent{}, PositionComponent{{row, 1}});
    Field.Create(EnemyComponent{}, PositionComponent{{2, 1}}, DestroyedComponent{});
    Field.Create(EnemyComponent{});
    // Seven enemies on rows and the one without a position count, while the destroyed one does
    // not.
    EXPECT_EQ(units.GetEnemiesLeftCount(), 8);
    EXPECT_EQ(units.GetEnemiesLeftCountOnStage(), 2) << "rows 3 and 4, between the level's start and the gates";
    Field.Add<DestroyedComponent>(first);
    EXPECT_EQ(units.GetEnemiesLeftCountOnStage(), 2) << "rows 6 and 8";

    // Without any shapeshifter the answer is the lowest int, so it must not go into arithmetic
    // unchecked. Unlike the enemy count, this one includes destroyed units.
    EXPECT_EQ(units.GetMaxWarriorLevel(), std::numeric_limits<int>::min());
    Field.Create(ShapeshifterComponent{}, LevelComponent{3}, DestroyedComponent{});
    Field.Create(ShapeshifterComponent{}, LevelComponent{2});
    EXPECT_EQ(units.GetMaxWarriorLevel(), 3);
}

} // namespace
} // namespace Quillmere
