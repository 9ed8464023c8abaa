/*
 * Checks how gold and rewards build up with time, in play, during an absence and across restarts.
 * A typical test notes the purse, moves the clock or restarts, and compares the gain with a rate
 * from the fixture, with some slack where ordinary production runs on. Some restart or resume a
 * second time, since a reward paid twice would show only then.
 */
#include "EconomyTest.h"
#include "game/components/RewardComponents.h"
#include "game/economy/TimeService.h"
#include "game/economy/ValueTypeService.h"
#include "game/economy/chests/ChestService.h"
#include "game/economy/skip/TimeSkipperService.h"
#include "game/economy/skip/TimeSkipperSystems.h"

namespace Quillmere {
namespace {

using Income = Testing::EconomyTest;

TEST_F(Income, ACapturedBuildingHoldsOneCycleUntilItIsCollected) {
    World& world = Start();
    const Entity house = CaptureHouse();
    // The tent collects by itself, and its gold would hide that the house has paid nothing yet.
    world.Remove<AutomatedProduceComponent>(Tent());
    const double gold = Gold();
    const double cycle = CycleOf(house).ProduceTimeout;
    EXPECT_GT(cycle, CycleOf(Tent()).ProduceTimeout);
    // Two and a half cycles pass, yet the confirmed payout below is worth one.
    Game().Wait(cycle * 2.5);
    EXPECT_EQ(Gold(), gold);

    world.Get<ConfirmRewardComponent>(house).Confirmed = true;
    Game().Frames(2);
    EXPECT_NEAR(Gold() - gold, GoldPerSecond(house) * cycle, 1e-6);
    EXPECT_FALSE(world.Has<ConfirmRewardComponent>(house));
}

TEST_F(Income, ABuildingsChestGrantsWhatItsPreviewShowedAndOnlyOnce) {
    Start();
    // Taken before the restart, so the grant has to come out the same from the saved state.
    const RewardData preview = Service::ChestService().CreateRewardFromChest("wooden", CaptureHouse());
    ASSERT_GT(preview.Hammer.Value(), 0);
    const double hammers = Hammers();
    Restart();
    BattleWorld().Get<FieldRewardComponent>(WithId("house")).Claimed = true;
    Game().Frames(2);
    EXPECT_EQ(Hammers() - hammers, preview.Hammer.Value());

    Restart();
    EXPECT_FALSE(BattleWorld().Has<FieldRewardComponent>(WithId("house")));
}

TEST_F(Income, OnlyTheCyclesThatEndedUnderTheBoosterAreDoubled) {
    Start();
    const double cycle = CycleOf(Tent()).ProduceTimeout;
    const std::int64_t nowSeconds = Game().NowMilliseconds() / 1000;
    Data::Meta().DoubleIncomeActiveUntil.Set(static_cast<int>(nowSeconds + static_cast<std::int64_t>(100 * cycle)));
    CycleOf(Tent()).ProduceTimestamp = Game().NowMilliseconds() / 1000 * 1000 + 1500;
    const double gold = Gold();
    Game().Away(300 * cycle);
    // Of 300 cycles the first 100 count twice, which makes 400 cycles' worth, halved by the
    // OfflineIncomeMultiplier of 0.5.
    EXPECT_NEAR(Gold() - gold, (100 * 2 + 200) * cycle * GoldPerSecond(Tent()) * 0.5, 1e-6);
}

TEST_F(Income, ACycleShorterThanAMillisecondIsNotCaughtUp) {
    Start();
    // A tenth of a millisecond is zero in whole milliseconds; the hour away then pays a single
    // income rather than 36 million cycles.
    CycleOf(Tent()).ProduceTimeout = 0.0001;
    const double gold = Gold();
    Game().Away(3600);
    EXPECT_NEAR(Gold() - gold, Service::BuildingIncomeService().GetBuildingIncome(Tent()).Value(), 1e-6);
}

TEST_F(Income, GoldLeftInTheReturnPopupIsPaidByTheNextStartAlone) {
    Start();
    Data::Battle().AwaitingOfflineIncome.Set("50000");
    // The first restart pays the popup's gold; the second would bring the purse to about 100,000
    // if the stored amount were kept.
    Restart();
    Restart();
    EXPECT_NEAR(Gold(), 50'000, 100);
}

TEST_F(Income, ABoughtSkipIsGrantedOnceThoughTheGameResumesDuringItsScreen) {
    World& world = Start();
    const double gold = Gold();
    Data::Meta().TimeSkipperTimeToActivate.Set(240);
    Game().Away(0);
    const double skipped = Gold();
    // 240 minutes are 14,400 seconds of income, and the slack of 4 seconds covers normal
    // production.
    EXPECT_NEAR((skipped - gold) / GoldPerSecond(Tent()), 240 * 60, 4);

    ActivatePendingTimeSkip();
    Game().Frames(5);
    EXPECT_NEAR((Gold() - skipped) / GoldPerSecond(Tent()), 0, 4);
    EXPECT_TRUE(world.Any<StagecoachRewardComponent>());
    EXPECT_TRUE(world.Any<PortalRewardBoxComponent>());
}

TEST_F(Income, DurationsAreWrittenInTheirLargestUnits) {
    Start();
    // 3570 seconds are 59.5 minutes, which round up into a full hour instead of reading 60m.
    for (const auto& [seconds, text] :
         {std::pair{45, "45s"}, {90, "1m 30s"}, {3570, "1h 0m"}, {7380, "2h 3m"}, {90'000, "1d 1h"}})
        EXPECT_EQ(Service::TimeService().SecondsToString(seconds), text);
    EXPECT_EQ(Service::TimeSkipperService().GetScreenLocale(90.5f), "01:30:30");
    // 1500 minutes are 25 hours; the whole day is dropped and one hour is left.
    EXPECT_EQ(Service::TimeSkipperService().GetScreenLocale(1500), "01:00:00");
}

TEST(ValueTypeServiceTest, WhatIsNearlyAHalfRoundsToEven) {
    // The third and fourth values are the doubles next to 3.5 and 2.5, and both are treated as
    // exact halves.
    for (const auto& [value, rounded] :
         {std::pair{2.5, 2}, {3.5, 4}, {3.4999999999999996, 4}, {2.5000000000000004, 2}, {2.6, 3}, {-2.6, -2}})
        EXPECT_EQ(ValueTypeService().RoundValue(value), rounded) << value;
}

} // namespace
} // namespace Quillmere
