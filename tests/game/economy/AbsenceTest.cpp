/*
 * Checks that gold, combat, timers, chests, wheel spins and offers catch up correctly after the
 * player has been away, whether the game was paused or restarted. Each row of a table gives a
 * length of absence and its expected results, and runs once for each way of leaving. The test sets
 * up one of everything timed, leaves, compares, and then crashes and restarts the game to see that
 * nothing is paid twice.
 */
#include "EconomyTest.h"
#include "game/combat/attack/DamageService.h"
#include "game/components/CombatComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/UnitComponents.h"
#include "game/economy/wheel/FortuneWheelService.h"

namespace Quillmere {
namespace {

constexpr double Hour = 3600;

struct TimeAway {
    std::string_view Name;
    double Seconds;
    // What is left of them under the cap of eight hours, which the portal, the wheel and the offers ignore.
    double Counted;
    int TentBoxes;
    int PortalBoxesAfterPause;
    int BankChests;
    int Spins;
    bool OfferRuns;
};

// The last two columns follow real time: three spins are used beforehand, and the two left become
// 4 after five hours and 5 after a day. Ten years bring no more than one day, and a clock set back
// counts as no time at all.
constexpr TimeAway TimesAway[] = {
    {"Seconds", 24, 24, 0, 0, 0, 2, true},
    {"Hours", 5 * Hour, 5 * Hour, 2, 1, 1, 4, true},
    {"PastTheCap", 24 * Hour, 8 * Hour, 4, 1, 2, 5, false},
    {"TenYears", 3650 * 24 * Hour, 8 * Hour, 4, 1, 2, 5, false},
    {"ClockSetBack", -5 * Hour, 0, 0, 0, 0, 2, true},
};

class Absences : public Testing::EconomyTest, public testing::WithParamInterface<std::tuple<TimeAway, bool>> {
protected:
    // Looked up on each call, because a restart replaces the battle world and would leave a kept
    // reference dangling.
    static LargeNumber& SkeletonHealth() {
        return BattleWorld().Get<HealthComponent>(WithId("skeleton")).CurrentHealth;
    }
};

TEST_P(Absences, EverythingTimedCatchesUpOnce) {
    const auto& [away, byRestart] = GetParam();
    World& world = Start();
    CaptureHouse();
    const Entity warrior = Place(1, {4, 0});
    world.Create(CreateUnitRequestComponent{}, BafferRequestFlag{}, PositionComponent{{4, 3}});
    for (int spin = 0; spin < 3; ++spin)
        Service::FortuneWheel().UseSpin();
    Data::Meta().Offers.ActivateOffer("daily_pack");
    const double hit = Service::WarriorDamage().GetWarriorEntityDamage(world, warrior).Value();
    const double secondsPerHit = world.Get<AttackerComponent>(warrior).DamageTimeout;
    // Health for a million hits keeps the skeleton alive throughout, so the damage it has taken
    // can be turned back into seconds of fighting.
    const double health = hit * 1e6;
    world.Get<HealthComponent>(WithId("skeleton")) = {health, health};
    Game().Frames(2);
    const double gold = Gold();

    if (byRestart)
        Restart(away.Seconds);
    else
        Game().Away(away.Seconds);
    Game().Frames(10);

    // Loading takes a moment, and a capped absence is followed by one ordinary payment.
    const double slack = byRestart ? 4 : 1;
    // Dividing by the income per second gives the seconds paid for, and absence pays half: five
    // hours are 18000 seconds and bring the gold of 9000. The tolerance allows for one unfinished
    // cycle.
    EXPECT_NEAR((Gold() - gold) / GoldPerSecond(Tent()), away.Counted * 0.5, CycleOf(Tent()).ProduceTimeout + slack);
    EXPECT_NEAR((health - SkeletonHealth().Value()) / hit * secondsPerHit, away.Counted, secondsPerHit + slack);
    EXPECT_NEAR(BattleWorld().GetFirst<BafferComponent>().CurrentTime, away.Counted, slack);
    EXPECT_EQ(BattleWorld().Has<ConfirmRewardComponent>(WithId("house")), away.Seconds > 0);
    EXPECT_EQ(BattleWorld().Count<StagecoachRewardComponent>(), away.TentBoxes);
    EXPECT_EQ(BattleWorld().Count<PortalRewardBoxComponent>(), byRestart ? 0 : away.PortalBoxesAfterPause);
    EXPECT_EQ(Data::Meta().ReadyChestInBank.Value(), away.BankChests);
    EXPECT_EQ(Data::Meta().FortuneWheel.AvailableSpinsCount.Value(), away.Spins);
    EXPECT_EQ(Data::Meta().Offers.IsOfferActive("daily_pack"), away.OfferRuns);

    const double paid = Gold();
    const double cycle = CycleOf(Tent()).ProduceTimeout;
    Game().Wait(cycle + 0.1);
    EXPECT_GT(Gold(), paid) << "the tent goes on earning";
    Game().Crash();
    Restart();
    // The accepted range is from about nothing to two cycles, since the crash may lose the latest
    // payment. Paying a long absence again would land far outside it.
    EXPECT_NEAR((Gold() - paid) / GoldPerSecond(Tent()), cycle, cycle + slack) << "nothing is lost or paid again";
    EXPECT_EQ(Data::Meta().ReadyChestInBank.Value(), away.BankChests);
    EXPECT_EQ(BattleWorld().Count<StagecoachRewardComponent>(), away.TentBoxes);
}

INSTANTIATE_TEST_SUITE_P(, Absences, testing::Combine(testing::ValuesIn(TimesAway), testing::Bool()),
                         [](const auto& test) {
                             // Gives names such as HoursByRestart. They must be unique and free of
                             // spaces and punctuation for the test framework to accept them.
                             return fmt::format("{}By{}", std::get<0>(test.param).Name,
                                                std::get<1>(test.param) ? "Restart" : "Pause");
                         });

} // namespace
} // namespace Quillmere
