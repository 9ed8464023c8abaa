/*
 * Drives the income booster through its life on a fake clock: extension, refusal at the limit,
 * countdown text, expiry and a fresh start.
 */
#include "game/economy/income/DoubleIncomeService.h"

#include "support/BattleServicesTest.h"

namespace Quillmere {
namespace {

using DoubleIncomeServiceTest = Testing::BattleServicesTest;

TEST_F(DoubleIncomeServiceTest, ItIsExtendedUpToItsLimitAndEndsOnTheSecond) {
    SetRemote(R"({"DoubleIncomeTime": 60, "DoubleIncomeTimeLimit": 180})");
    DoubleIncomeService& booster = Service::DoubleIncome();

    // Two ads give 7200 seconds; a third would reach 180 minutes exactly and is already refused.
    for (int ad = 0; ad < 3; ++ad)
        booster.IncreaseDoubleIncomeTime();
    EXPECT_THAT(Errors.Take(), testing::ElementsAre("Can't Increase double income time!"));
    EXPECT_EQ(booster.GetDoubleIncomeSecondsLeft(), 7200);

    // Leaves 3725 seconds, or 1h 2m 5s, and the text drops the seconds.
    NowMilliseconds += (7200 - 3725) * 1000;
    EXPECT_TRUE(booster.CanIncreaseDoubleIncomeTime());
    EXPECT_EQ(booster.GetDoubleIncomeTimeLeftText(), "1h 2m");
    NowMilliseconds += 3600 * 1000;
    EXPECT_EQ(booster.GetDoubleIncomeTimeLeftText(), "2m 5s");
    NowMilliseconds += 125 * 1000;
    EXPECT_FALSE(booster.IsDoubleIncomeActive());

    // Time since the expiry is not charged: the new hour counts from now.
    NowMilliseconds += 500 * 1000;
    booster.IncreaseDoubleIncomeTime();
    EXPECT_EQ(booster.GetDoubleIncomeSecondsLeft(), 3600);
}

} // namespace
} // namespace Quillmere
