/*
 * Plays the screens outside the battle, which are the card library, the building popup and the
 * fortune wheel, and checks that an upgrade, a purchase or a prize is settled exactly once. The
 * fixture launches a game without tutorials and can give the tent card a known level, number of
 * copies and hammers, from which the expected remainders follow. Wheel tests depend on a stored
 * slot number that is set when a spin begins and turns negative when its prize is paid. Many tests
 * end with a restart or a crash, so that they judge what was stored and not just what was shown.
 * The last suite combines each kind of prize with each way of breaking off a spin.
 */
#include "drive/UiQueries.h"
#include "game/components/BuildingComponents.h"
#include "game/components/RewardComponents.h"
#include "game/config/BankConfig.h"
#include "game/economy/income/BuildingIncomeService.h"
#include "game/economy/wheel/FortuneWheelService.h"
#include "game/services/GlobalEvents.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/meta/cards/CardProgress.h"
#include "game/ui/meta/cards/CardsService.h"
#include "game/ui/meta/library/NotEnoughResourcesPopup.h"
#include "game/ui/meta/library/UpgradeCardScreen.h"
#include "support/BattleTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;

// Tests call one of the two start methods first. The helpers read and write live data, so they
// work only after the launch.
class MetaScreensTest : public Testing::BattleTest {
protected:
    // On the first level's field, but with the tabs that a player of that level has.
    void Start(int level = 9) {
        SetPreferences(fmt::format(R"({{"Meta.CurrentLevel": {}}})", level));
        Options.Ads = Drive::AdMode::On;
        DropTutorials();
        Launch();
        Do("ready");
    }

    // Sets exact amounts. Cards can only be added to, so the difference is added: with 2 copies
    // held, asking for 15 adds 13.
    static void GiveTent(int level, int copies, double hammers) {
        Data::Meta().Cards.SetCardLevel("tent", level);
        Data::Meta().Cards.AddCards("tent", copies - Tent().Copies);
        Data::Meta().HammersCount.Set(hammers);
    }
    static CardProgress Tent() { return CardProgress(RequireCard("tent")); }
    static int CrystalCount() { return Data::Meta().Crystals.CrystalsCount.Value(); }
    // The slot of a spin that is won but not yet paid. It is zero or more while a prize is pending
    // and negative otherwise.
    static int PendingSlot() { return Data::Meta().FortuneWheel.SlotIndexToGive.Value(); }

    // Every slot pays crystals: 100 times its number, counted from 1.
    void StartOnCrystalWheel() {
        std::vector<std::string> slots;
        slots.reserve(8);
        // Slot 0 pays 100 and slot 7 pays 800, so after one spin the number of crystals tells
        // which slot was paid.
        for (int id = 0; id < 8; ++id)
            slots.push_back(
                fmt::format(R"({{"Id": {}, "Type": "Gems", "Value1": {}, "SpinWeight": 1, "FreeSpinWeight": 1}})", id,
                            100 * (id + 1)));
        SetAsset("Configs/Balance/fortune_wheel_config.json", fmt::format(R"({{"Slots": [{}]}})", Join(slots, ",")));
        Start();
        // Starts the count at zero, so that the crystals found later are the prizes alone.
        Data::Meta().Crystals.CrystalsCount.Set(0);
        Press("MainScreen_FortuneWheel");
    }
};

TEST_F(MetaScreensTest, OwnedCardsLeadTheirShelfAndTheTowerIsLeftOut) {
    Start(12);
    // A card that is now owned has to come first among the cards of its rarity.
    Data::Meta().Cards.UnlockCard("castle");
    auto shelves = Service::CardsService().GetSortedCards();
    EXPECT_EQ(shelves[RequireCard("castle").RarityType].front()->Id, "castle");
    // The lists hold pointers, so this compares the identity of the card and not its contents.
    for (const auto& [rarity, cards] : shelves)
        EXPECT_THAT(cards, testing::Not(testing::Contains(&RequireCard("tower"))));

    Press("MainScreen_Library");
    // The well is not owned, so its card opens the popup for buying instead of the one for
    // upgrading.
    Press("LibraryCard_well");
    EXPECT_TRUE(Service::UiManager().IsShown(Panels::CardBuyPopupBank));
    // Sends the event without opening the bank itself. Both the popup and the library below it
    // must give way to it.
    Service::GlobalEvent().Dispatch(BankScreenShownEvent{});
    EXPECT_FALSE(Service::UiManager().IsShown(Panels::CardBuyPopupBank));
    EXPECT_FALSE(Service::UiManager().IsShown(Panels::UpgradeBuildingsScreen));
}

// The step from level 3 to 4 costs 10 copies and 60 hammers, so 15 and 61 must leave 5 and 1.
TEST_F(MetaScreensTest, AnUpgradeIsPaidExactlyAndShownFromTheOldLevelToTheNew) {
    Start(2);
    GiveTent(3, 15, 61);
    Press("MainScreen_Library");
    Press("LibraryCard_tent");
    Press("LibraryUpdateCardPopup_UpgradeButton");
    EXPECT_EQ(Tent().Level, 4);
    EXPECT_EQ(Tent().Copies, 5);
    EXPECT_EQ(Hammers(), 1);
    // Has to be read before the wait: the screen opens with the old count, 15 of 10, and a second
    // later shows 5 of the 20 needed next.
    EXPECT_THAT(Texts(Panels::UpgradeCardScreen, "CardsText"), ElementsAre("15/10"));
    Game().Wait(1);
    EXPECT_THAT(Texts(Panels::UpgradeCardScreen, "CardsText"), ElementsAre("5/20"));
    EXPECT_THAT(Texts(Panels::UpgradeCardScreen, "IncomeText"), ElementsAre("x4"));

    Press("UpgradeCardScreen_Close");
    EXPECT_THAT(Texts(Panels::LibraryUpdateCardPopup, "CardsText"), ElementsAre("5/20"));
    // With 5 of 20 copies this upgrade cannot be paid. One message appears and the card stays as
    // it was, which the values after the restart confirm.
    Press("LibraryUpdateCardPopup_UpgradeButton");
    EXPECT_EQ(Texts(Panels::LibraryUpdateCardPopup, "Animator").size(), 1) << "the bank is still locked";
    Restart();
    EXPECT_EQ(Tent().Level, 4);
    EXPECT_EQ(Tent().Copies, 5);
    EXPECT_EQ(Hammers(), 1);
}

TEST_F(MetaScreensTest, ACardAtItsTopOffersNoUpgrade) {
    Start();
    // Copies and hammers are plentiful, so the top level is the only thing that can rule out the
    // upgrade.
    GiveTent(RequireCard("tent").MaxLevel(), 999, 1e6);
    Press("MainScreen_Library");
    Press("LibraryCard_tent");
    EXPECT_THAT(Texts(Panels::LibraryUpdateCardPopup, "RibbonText"), testing::IsEmpty());
    EXPECT_THROW(Press("LibraryUpdateCardPopup_UpgradeButton"), std::exception);
}

// The tent has 4 of 10 copies and 20 of 60 hammers, so 6 copies and 40 hammers are bought.
TEST_F(MetaScreensTest, CrystalsBuyExactlyWhatIsMissing) {
    Start();
    Data::Meta().Crystals.CrystalsCount.Set(1000);
    GiveTent(3, 4, 20);
    Press("MainScreen_Library");
    Press("LibraryCard_tent");
    Press("LibraryUpdateCardPopup_UpgradeButton");
    EXPECT_THAT(Texts(Panels::NotEnoughResourcesPopup, "TextCount"), ElementsAre("+40", "+6"));
    // The second tap must not pay again. The crystals counted after the restart would show it.
    PressTwice("NotEnoughResources_Bank");
    EXPECT_THAT(Texts(Panels::LibraryUpdateCardPopup, "WhiteCardText"), ElementsAre("<sprite=6>10/10"));

    Restart();
    const BankConfigData& bank = Data::Configs().BankConfig->Data;
    // Hammers and copies are priced separately, each made into an int before it is subtracted, so
    // the expected sum must not merge them first.
    EXPECT_EQ(CrystalCount(),
              1000 - Saturate(40.0 * bank.HammerCrystalPrice) - Saturate(6 * bank.CardCrystalPriceCommon));
    EXPECT_EQ(Hammers(), 60);
    // The purchase brings the missing resources and stops there. The upgrade itself is left to
    // another press.
    EXPECT_EQ(Tent().Level, 3);
    EXPECT_EQ(Tent().Copies, 10);

    const auto popup = Service::UiManager().Show<NotEnoughResourcesPopup>(Panels::NotEnoughResourcesPopup);
    popup->Setup("tent", 20, 1e30);
    // The price of 1e30 hammers is far beyond an int, so the result has to stop at the largest int
    // instead of wrapping round.
    EXPECT_EQ(popup->GetCrystalsNeed(), std::numeric_limits<int>::max());
}

TEST_F(MetaScreensTest, ABuildingIsRaisedThenAutomatedAndStaysSo) {
    Start();
    // Looks the tent up anew at each use, because an entity found before the restart belongs to
    // the earlier world.
    const auto tent = [] {
        return BattleWorld().Filter<IdComponent, BuildingIncomeSettingsComponent>().Find(
            [](const IdComponent& name, const BuildingIncomeSettingsComponent&) { return name.Id == "tent"; });
    };
    // Takes the tent back to a state without automation and asks for card level 2, one more than
    // the card is given below.
    BattleWorld().Remove<AutomatedProduceComponent>(tent());
    BattleWorld().Get<BuildingIncomeSettingsComponent>(tent()).AutomationLevel = 2;
    // Just enough for one upgrade: its 10 hammers leave none, and the card reaches the level that
    // automation asks for.
    GiveTent(1, 2, 10);
    Settle();
    Press("ProduceBuildingUi_Automate");
    Press("BuildingInfoPopup_Upgrade");
    EXPECT_EQ(Hammers(), 0);
    PressTwice("BuildingInfoPopup_Automate");
    EXPECT_FALSE(Service::UiManager().IsShown(Panels::BuildingInfoPopup));

    // Crashes without an orderly end, so the automation must have been stored when it was bought.
    Game().Crash();
    Restart();
    EXPECT_TRUE(BattleWorld().Has<AutomatedProduceComponent>(tent()));
}

// With both buttons in sight, as a template may have them.
TEST_F(MetaScreensTest, OnlyTheActionThatAppliesAnswersInTheBuildingPopup) {
    Start();
    const Entity tent = BattleWorld().Filter<IdComponent, BuildingIncomeSettingsComponent>().Find(
        [](const IdComponent& name, const BuildingIncomeSettingsComponent&) { return name.Id == "tent"; });
    BattleWorld().Remove<AutomatedProduceComponent>(tent);
    BattleWorld().Get<BuildingIncomeSettingsComponent>(tent).AutomationLevel = 2;
    // The first upgrade takes 10 hammers and leaves 90, more than the 60 that even the step from 3
    // to 4 costs. The refusal further down is thus not for want of hammers.
    GiveTent(1, 10, 100);
    Settle();
    Press("ProduceBuildingUi_Automate");
    // With both states shown at once the two buttons stand side by side, partly off the screen, which the screen check
    // of `Press` would rightly refuse: these presses only wait.
    const auto showBoth = [this] {
        const Panel& popup = Service::UiManager().TryGet(Panels::BuildingInfoPopup)->Panel();
        for (const char* state : {"CompleteState", "NonCompleteState"})
            popup.Element(state)->SetActive(true);
        // Gives the changed buttons a frame before they are pressed.
        Game().Frames(1);
    };
    const auto pressShown = [this](std::string_view button) {
        Drive::Press(Game(), button);
        Game().Wait(0.5);
    };

    showBoth();
    pressShown("BuildingInfoPopup_Automate");
    EXPECT_FALSE(BattleWorld().Has<AutomatedProduceComponent>(tent)) << "the card is below the automation level";
    pressShown("BuildingInfoPopup_Upgrade");
    EXPECT_EQ(Tent().Level, 2);

    // Shown together once more, because the upgrade has changed the state of the popup in the
    // meantime.
    showBoth();
    pressShown("BuildingInfoPopup_Upgrade");
    EXPECT_EQ(Tent().Level, 2) << "the popup has turned to the automation";
    pressShown("BuildingInfoPopup_Automate");
    EXPECT_TRUE(BattleWorld().Has<AutomatedProduceComponent>(tent));
}

// This row asks for no hammers: 15 copies less 10 leave 5, and all 7 hammers stay. The second tap
// finds 5 of 20 copies and changes nothing.
TEST_F(MetaScreensTest, TheUpgradeRowRaisesACardForCopiesAlone) {
    Start();
    GiveTent(3, 15, 7);
    // The row is built straight from its template under the UI root and given its controller by
    // hand, so no screen around it is needed.
    Panel& row = Panel::Of(
        Template::Require("Prefabs/Panels/Cards/UpgradeRow").Instantiate(&Service::UiManager().RootTransform()));
    PanelController::Attach<UpgradeCardScreenButton>(row)->SetBuildingId("tent");
    Settle();
    PressTwice("UpgradeCardScreenButton_Upgrade");
    EXPECT_EQ(row.Bind<LabelBind>("CurrentLevelText").Text(), "Lv: 4");
    EXPECT_EQ(row.Bind<LabelBind>("CurrentMultiplierText").Text(), "x4");
    EXPECT_EQ(row.Bind<LabelBind>("NeedCardsText").Text(), "5/20");
    EXPECT_EQ(Hammers(), 7);
}

TEST_F(MetaScreensTest, TheWheelStopsOnItsPrizeAndPaysItOnce) {
    StartOnCrystalWheel();
    Press("FortuneWheel_FreeSpin");
    // The prize is already decided when the wheel starts to turn, so the test can later compare
    // where it stops with this slot.
    const int slot = PendingSlot();
    // While the wheel turns, the portal is switched off and the screen cannot be closed. Both must
    // be undone once the prize is paid.
    EXPECT_TRUE(BattleWorld().Any<PortalDisabledComponent>());
    EXPECT_THROW(Press("FortuneWheel_Close"), std::exception);
    ASSERT_TRUE(Game().WaitUntil([] { return CrystalCount() > 0; }, 7));

    const Panel& panel = Service::UiManager().TryGet(Panels::FortuneWheelScreen)->Panel();
    const GameObject& prize = *panel.Bind<GameObjectArrayBind>("Wheel").Get()[slot];
    // Measured from the centre of the wheel, the winning prize must be straight above it: hardly
    // any offset sideways and a positive height.
    const Vector3 place = panel.Element("Center")->InverseTransformPoint(prize.Position());
    EXPECT_NEAR(place.x, 0, 1);
    EXPECT_GT(place.y, 0);
    EXPECT_FALSE(BattleWorld().Any<PortalDisabledComponent>());
    Press("FortuneWheel_Close");
    // Checked after closing, which must not pay again: slot 3 leaves 400 crystals, not 800.
    EXPECT_EQ(CrystalCount(), 100 * (slot + 1));
}

TEST_F(MetaScreensTest, AnAdSpinCutShortByClosingPaysAtOnce) {
    StartOnCrystalWheel();
    // Uses up the free spin directly, without turning the wheel, so that the screen offers the
    // spin for an ad.
    Service::FortuneWheel().UseFreeSpin();
    Game().Wait(1.1);
    const int spins = Data::Meta().FortuneWheel.AvailableSpinsCount.Value();
    Press("AdsButton");
    // The slot is set once the ad is over and its spin has begun, which is the moment to close the
    // screen.
    ASSERT_TRUE(Game().WaitUntil([] { return PendingSlot() >= 0; }, 10));
    const int slot = PendingSlot();
    // Hidden through the manager, because the close button does not answer during a spin.
    Service::UiManager().Hide(Panels::FortuneWheelScreen);
    EXPECT_EQ(CrystalCount(), 100 * (slot + 1));
    EXPECT_EQ(PendingSlot(), -1);
    EXPECT_EQ(Data::Meta().FortuneWheel.AvailableSpinsCount.Value(), spins - 1);
}

// Plays the free spin and then one for an ad, tapping twice to start each and once more while the
// wheel is turning.
TEST_F(MetaScreensTest, ASecondTapDuringAnAdOrASpinChangesNothing) {
    StartOnCrystalWheel();
    const int spins = Data::Meta().FortuneWheel.AvailableSpinsCount.Value();
    int won = 0;
    for (const char* button : {"FortuneWheel_FreeSpin", "AdsButton"}) {
        // For the second button this also waits until the first spin is over.
        ASSERT_TRUE(Game().WaitUntil([&] { return CanPress(button); }, 10)) << button;
        PressTwice(button);
        ASSERT_TRUE(Game().WaitUntil([] { return PendingSlot() >= 0; }, 10));
        const int slot = PendingSlot();
        won += 100 * (slot + 1);

        // The buttons hide during a spin, but even one that is left showing must not start another.
        Service::UiManager().TryGet(Panels::FortuneWheelScreen)->Panel().Element("FreeSpinButton")->SetActive(true);
        Press("FortuneWheel_FreeSpin");
        // An unchanged slot means that the extra press has not drawn a new prize over the pending
        // one.
        EXPECT_EQ(PendingSlot(), slot);
    }
    Game().Wait(12);
    EXPECT_FALSE(BattleWorld().Any<PortalDisabledComponent>());
    Restart();
    EXPECT_EQ(CrystalCount(), won);
    // Two spins took place but the count drops by one, since the free spin does not draw on it.
    EXPECT_EQ(Data::Meta().FortuneWheel.AvailableSpinsCount.Value(), spins - 1);
}

// A prize as the config states it, followed by the gains it must bring. Gains that are not named
// stay at zero, so a prize paid in the wrong kind fails too.
struct Prize {
    std::string_view Type;
    int Value1;
    int Crystals = 0;
    int Hammers = 0;
    std::size_t Warriors = 0;
    int MinutesOfIncome = 0;
};

// The 2 of the warrior is not a count: one warrior is expected. The two income prizes give minutes
// of what the buildings earn.
constexpr Prize Prizes[] = {
    {.Type = "Gems", .Value1 = 70, .Crystals = 70},
    {.Type = "Hammers", .Value1 = 40, .Hammers = 40},
    {.Type = "Warrior", .Value1 = 2, .Warriors = 1},
    {.Type = "Soft", .Value1 = 30, .MinutesOfIncome = 30},
    {.Type = "TimeSkipper", .Value1 = 45, .MinutesOfIncome = 45},
};

// The moment at which a spin is broken off: while the wheel turns, by a crash or an orderly quit,
// right after the payment, or right after the screen is closed.
enum class SpinEnd { CrashWhileTurning, QuitWhileTurning, CrashOnPayment, CrashOnClosing };

class BrokenSpins : public MetaScreensTest, public testing::WithParamInterface<std::tuple<Prize, SpinEnd>> {};

// However the spin ends, the prize must be there after the first restart and must not have grown
// after the second.
TEST_P(BrokenSpins, PayTheirPrizeOnce) {
    const auto& [prize, end] = GetParam();
    // With a single slot the outcome is certain, and the pending slot can be expected to be 0.
    SetAsset("Configs/Balance/fortune_wheel_config.json",
             fmt::format(R"({{"Slots": [{{"Id": 0, "Type": "{}", "Value1": {}, "Value2": 60, "SpinWeight": 1,
                                          "FreeSpinWeight": 1}}]}})",
                         prize.Type, prize.Value1));
    // The warriors on the field are counted at the end, so a delivery in the meantime would spoil
    // the count.
    Options.Remote = Json::Parse(R"({"WarriorDeliveryGenerationTime": 1000000})", "remote");
    SetLevel(R"({"biome": "Meadow", "map": ["G + + + + + +", ". . . . . . .", "+ + . . . . .", "T + . . . . ."]})");
    SetPreferences(R"({"Meta.CurrentLevel": 9})");
    Launch();
    Do("ready");
    // Gold is compared with this reading, while crystals and hammers are expected to start from
    // zero.
    const double gold = Gold();
    Press("MainScreen_FortuneWheel");
    Press("FortuneWheel_FreeSpin");
    ASSERT_EQ(PendingSlot(), 0);

    if (end == SpinEnd::CrashOnPayment) {
        // Stops as soon as the prize is marked as paid, with the wheel screen still open.
        ASSERT_TRUE(Game().WaitUntil([] { return PendingSlot() < 0; }, 7));
    } else if (end == SpinEnd::CrashOnClosing) {
        ASSERT_TRUE(Game().WaitUntil([] { return CanPress("FortuneWheel_Close"); }, 7));
        Drive::Press(Game(), "FortuneWheel_Close");
    }
    // The remaining case, a crash while turning, needs no step of its own: the loop below crashes
    // the game at once.
    if (end == SpinEnd::QuitWhileTurning)
        Game().Quit();

    // The first start may still have to pay a pending prize. The second shows that it was then
    // marked as paid.
    for (int start = 0; start < 2; ++start) {
        // After an orderly quit the game is no longer running, so the first round has nothing to
        // crash.
        if (Game().IsRunning())
            Game().Crash();
        Restart();
        EXPECT_EQ(CrystalCount(), prize.Crystals);
        EXPECT_EQ(Hammers(), prize.Hammers);
        EXPECT_EQ(Drive::FieldObjects("warrior_").size(), prize.Warriors);
        // The tent goes on earning for the seconds that all this takes.
        EXPECT_NEAR((Gold() - gold) / Service::BuildingIncomeService().GetBuildingsIncome(60).Value(),
                    prize.MinutesOfIncome, 0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(, BrokenSpins,
                         testing::Combine(testing::ValuesIn(Prizes),
                                          testing::Values(SpinEnd::CrashWhileTurning, SpinEnd::QuitWhileTurning,
                                                          SpinEnd::CrashOnPayment, SpinEnd::CrashOnClosing)),
                         [](const auto& test) {
                             // Joins the type and the number of the ending, from Gems0 to
                             // TimeSkipper3. The names stay unique as long as no type appears
                             // twice in the table.
                             return fmt::format("{}{}", std::get<Prize>(test.param).Type,
                                                static_cast<int>(std::get<SpinEnd>(test.param)));
                         });

} // namespace
} // namespace Quillmere
