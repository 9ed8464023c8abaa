#include "game/field/units/UnitService.h"

#include "game/components/CombatComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/PortalConfig.h"
#include "support/BattleServicesTest.h"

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
    Field.Create(PortalRewardBoxComponent{&warrior});
    Field.Create(PortalRewardBoxComponent{&gold});
    Field.Create(PortalRewardBoxComponent{});

    EXPECT_EQ(units.GetCurrentWarriorCount(), 3);
    EXPECT_EQ(units.GetBafferCount(), 2);
    SetRemote(R"({"MaxUnits": 10})");
    EXPECT_EQ(units.GetPossibleToSpawnWarriorCount(), 6);
    SetRemote(R"({"MaxUnits": 1})");
    EXPECT_EQ(units.GetPossibleToSpawnWarriorCount(), -2);
}

} // namespace
} // namespace Quillmere
