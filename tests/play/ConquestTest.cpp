/*
 * Plays a level with two gates from the first fight into the next level, three times over:
 * undisturbed, with restarts after a quit, and with restarts after a crash. Interrupt does the
 * disturbing and checks that gold is kept, while TakeTheGatesChest walks a gate through its unlock
 * stages and checks the payment. Amounts are noted before an interruption and compared after it,
 * so a chest that is lost or paid twice shows up.
 */
#include "game/combat/gates/GatesService.h"
#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/GatesConfig.h"
#include "game/economy/chests/ChestService.h"
#include "game/economy/income/BuildingIncomeService.h"
#include "game/field/FieldService.h"
#include "support/CombatTest.h"

namespace Quillmere {
namespace {

using Cell = Vector2Int;
using enum GatesUnlockStage;

// The map is written from the top down, but rows count from the bottom and cells are {row,
// column}: T is {0, 0}, H is {2, 0}, the first gates are {6, 3} and the boss is {10, 3}. The
// mage's shield is an offset, so from {8, 5} it covers the plant at {8, 6}.
constexpr std::string_view TwoStages = R"({
    "biome": "Meadow",
    "legend": {"G": {"object": "Gates", "fixedChest": "gates_first"},
               "B": {"object": "GatesBoss", "level": 6, "chest": "silver"},
               "H": {"object": "House", "fixedChest": "house_chest"},
               "m": {"object": "Mage", "shields": [[0, 1]]},
               "p": {"object": "Plant", "weakens": 1},
               "b": {"object": "BarrelTile", "clears": true}},
    "map": ["+ + + B + + +",
            ". . . . . . .",
            ". . . . . m p",
            ". . . . . . .",
            "+ + + G + + +",
            ". . . . . . .",
            ". . . . s . .",
            "+ + . . . . .",
            "H + . . I . C",
            "+ + . . . . .",
            "T + . . . b ."]})";

enum class Interruption { None, Quit, Crash };

// One level from its first fight to the next level. Where a panel would act, it writes what the button does.
class Conquest : public Testing::CombatTest, public testing::WithParamInterface<Interruption> {
protected:
    static Entity Gates() { return Service::GatesService().GetCurrentGateEntity(); }
    // Gives a reference into the battle world so that tests can write the stage as well. It is
    // looked up afresh at each use, because a restart replaces that world.
    static GatesUnlockStage& Stage() { return BattleWorld().Get<GatesComponent>(Gates()).UnlockStage; }
    static RewardData Preview() {
        return Service::ChestService().CreateRewardFromChest(BattleWorld().Get<ChestRewardComponent>(Gates()).ChestId,
                                                             Gates());
    }
    // Counts the copies the player owns now of the cards named in the chest, not the copies inside
    // it; CopiesIn gives those.
    static int CardCopies(const RewardData& chest) {
        int copies = 0;
        for (const auto& [id, count] : chest.Cards)
            copies += Data::Meta().Cards.GetCardsCount(id);
        return copies;
    }

    // Does nothing in the undisturbed run. Gold, income and level are read first, as the restart
    // replaces the data they come from.
    void Interrupt() {
        if (GetParam() == Interruption::None)
            return;
        const double gold = Gold();
        const double income = Service::BuildingIncomeService().GetSoftPassiveIncome(10).Value();
        const std::string level = Data::Battle().LoadedLevelName;
        if (GetParam() == Interruption::Crash)
            Game().Crash();
        Restart();
        // A load may move on to the next level or find no gates left, and then the amounts cannot
        // be compared.
        if (Data::Battle().LoadedLevelName == level && BattleWorld().Any<GatesComponent>()) {
            EXPECT_GE(Gold(), gold);
            EXPECT_LE(Gold(), gold + income) << "no more than the tent earns during a start";
        }
    }

    void AwaitStage(GatesUnlockStage stage) {
        Await([stage] { return Stage() == stage; });
    }

    // From the defeat of the gates to the payment of their chest, interrupted at every stage.
    void TakeTheGatesChest() {
        AwaitStage(RewardGiven);
        const RewardData promised = Preview();
        const double hammers = Hammers();
        const std::string army = Warriors();
        Interrupt();
        ASSERT_EQ(Stage(), RewardGiven);
        ASSERT_TRUE(Service::GatesService().CanOpenGates(Gates()));

        Stage() = UnlockAnimationStart;
        Interrupt();
        if (GetParam() == Interruption::Crash) // No frame had seen the press.
            Stage() = UnlockAnimationStart;
        AwaitStage(UnlockAnimationInProgress);
        Interrupt();
        // The popup must come back after a restart too, with its chest still unpaid.
        AwaitStage(RewardPopup);
        Interrupt();
        AwaitStage(RewardPopup);
        EXPECT_FALSE(Data::Battle().UiButtons.UiButtonsDisabled);
        EXPECT_EQ(Warriors(), army);

        // Counted after the last interruption and right before the claim, so the difference is
        // what the claim itself pays.
        const int copies = CardCopies(promised);
        const double gold = Gold();
        BattleWorld().Get<FieldRewardComponent>(Gates()).Claimed = true;
        Game().Frames(1);
        // Hammers are compared exactly with the amount from before the interruptions, which would
        // reveal a second payment. Gold has just a lower limit, because the tent goes on earning.
        EXPECT_EQ(Hammers(), hammers + promised.Hammer.Value());
        EXPECT_GE(Gold(), gold + promised.Soft.Value());
        EXPECT_EQ(CardCopies(promised), copies + CopiesIn(promised));
    }
};

TEST_P(Conquest, ALevelIsWonAndEveryChestIsPaidOnce) {
    // The same map serves as the next level, so winning this one has somewhere to lead.
    SetLevel(TwoStages, "Level_2");
    StartBattle(TwoStages);
    const Entity house = On<BuildingComponent>({2, 0});
    Place(9, {2, 2});
    Await([&] { return BattleWorld().Has<FieldRewardComponent>(house); });
    BattleWorld().Get<FieldRewardComponent>(house).Claimed = true;

    DragCell({2, 2}, {2, 3});
    Await([] { return BattleWorld().Get<BuildingComponent>(On<BuildingComponent>({2, 4})).Owned; });
    EXPECT_TRUE(On<HealthComponent>({4, 4})) << "out of reach from the ground";
    // From the ground the warrior could not hit {4, 4}. Standing on the building that it has just
    // won, it reaches both that cell and the cage at {2, 6}.
    DragCell({2, 3}, {2, 4});
    EXPECT_EQ(Warriors(), "9@2,4");
    Await([] { return On<GoldRewardComponent>({4, 4}) && !On<HealthComponent>({2, 6}); });
    // The sum is worked out before the tap, since the reward can no longer be read once it is
    // collected.
    const double gold = Gold() + BattleWorld().Get<GoldRewardComponent>(On<GoldRewardComponent>({4, 4})).Amount.Value();
    TapCell({4, 4});
    EXPECT_DOUBLE_EQ(Gold(), gold);

    EXPECT_FALSE(Service::GatesService().CanOpenGates(Gates())) << "the princess is still in her cage";
    BattleWorld().Add<DestroyedComponent>(On<CageComponent>({2, 6}));
    BattleWorld().Create(CreateUnitRequestComponent{}, BafferRequestFlag{}, PositionComponent{{2, 6}});
    Game().Frames(3);
    DragCell({2, 6}, {2, 5});
    // Moving the new unit next to the 9 raises it to 10 on its own cell, and no second warrior
    // appears.
    EXPECT_EQ(Warriors(), "10@2,4");
    DragCell({2, 4}, {1, 2});

    PlaceBomb(5, {5, 1});
    DragCell({5, 1}, {6, 3});
    // An ASSERT inside the helper leaves just the helper, so this wrapper is needed to stop the
    // whole test.
    ASSERT_NO_FATAL_FAILURE(TakeTheGatesChest());
    double hammers = Hammers();
    // Without a restart the stage has to be moved on by hand. In the other two runs the load
    // itself must see that the chest is paid and go on to gate 2.
    if (GetParam() == Interruption::None)
        Stage() = RewardWillBeClaimed;
    Interrupt(); // With the popup still open.
    Await([] { return Service::GatesService().GetCurrentGateNumber() == 2; });

    // Where the gates and the barrel stood, units can stand; a load gives them no chest and does not pin them down.
    Place(1, {6, 3});
    Place(2, {0, 5});
    Interrupt();
    EXPECT_EQ(Hammers(), hammers);
    EXPECT_EQ(Data::Meta().GateNumber.Value(), 2);
    EXPECT_EQ(Data::Battle().ClosedGatesRow, 10);
    EXPECT_TRUE(On<TentComponent>({6, 0}));
    // The unit must be entered once in its cell: a load that added it again would give 2.
    EXPECT_EQ(std::ranges::count(BattleWorld().GetFirst<OccupiedMapComponent>().OccupantsOf({0, 5}), UnitOn({0, 5})),
              1);

    Place(9, {7, 6});
    // The plant's health is noted while the mage still shields it, and must be unchanged when the
    // mage is dead.
    const LargeNumber plantHealth = HealthOn({8, 6});
    Await([] { return !On<HealthComponent>({8, 5}); });
    EXPECT_TRUE(Service::FieldService().IsPointShielded({8, 6})) << "the shield holds while the mage dies";
    EXPECT_EQ(HealthOn({8, 6}), plantHealth);
    Await([] { return !On<EnemyComponent>({8, 6}); });
    // The boss has level 6 and the plant weakens by 1, so with the plant gone the gates have the
    // health of level 5.
    EXPECT_EQ(BattleWorld().Get<HealthComponent>(Gates()).CurrentHealth,
              Data::Configs().GatesConfig->GetGatesHealth(5));

    Place(12, {9, 3});
    ASSERT_NO_FATAL_FAILURE(TakeTheGatesChest());
    hammers = Hammers();
    // Unlike at the first gates, the stage is written in all three runs before the interruption.
    Stage() = RewardWillBeClaimed;
    Interrupt();
    Await([] { return Data::Battle().LoadedLevelName == "Level_2"; });
    Do("ready");
    Interrupt();
    EXPECT_EQ(Data::Meta().CurrentLevel.Value(), 2);
    EXPECT_EQ(Data::Meta().GateNumber.Value(), 3);
    // Hammers are still what they were after the second payment, so neither the change of level
    // nor the restarts paid that chest again.
    EXPECT_EQ(Hammers(), hammers);
}

INSTANTIATE_TEST_SUITE_P(Played, Conquest,
                         testing::Values(Interruption::None, Interruption::Quit, Interruption::Crash));

} // namespace
} // namespace Quillmere
