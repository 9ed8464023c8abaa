/*
 * Plays a launched game through its battle screen and checks the gold, crystals, warriors and open
 * screens that remain. The fixture writes preferences, configs and a level, launches the game and
 * hands back its world, so whatever a test wants to vary must be set before that. Tests then act
 * with taps, waits and direct changes to the shared game data, and read the result from the same
 * data or from the labels on screen. Several tap twice, crash or restart, because a payment or a
 * reward has to count once however the player gets there. Two parameterised suites build on the
 * same fixture, one for offline income and one for portal boxes.
 */
#include "engine/scene/Camera.h"
#include "game/components/RewardComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/CardsConfig.h"
#include "game/config/UnitType.h"
#include "game/config/WarriorShopConfig.h"
#include "game/economy/income/DoubleIncomeService.h"
#include "game/field/units/CreateUnitService.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/FlyingMoney.h"
#include "game/ui/hud/MainScreen.h"
#include "support/BattleTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;

// The time the tests give an ad to run and to hand over its reward.
constexpr double AdSeconds = 6;

// Shared by the plain tests and by both parameterised suites. Nothing is launched until Start is
// called, so a test can still change the fields at the bottom of the class first.
class Hud : public Testing::BattleTest {
protected:
    // In level 3, on a field with two cells for new warriors, and with a portal whose every box holds these rewards.
    World& Start(std::string_view boxRewards = R"({"Id": "a", "Type": "Warrior", "MinValue": 1, "MaxValue": 1})") {
        // Index 2 goes with the Level_3 that is replaced below. The 30 crystals are the purse from
        // which the box tests count: after a price of 20, 10 must be left.
        SetPreferences(R"({"Meta.CurrentLevel": 3, "Meta.CurrentLevelIndx": 2, "Meta.CrystalsCount": 30})");
        // Doubled braces become single ones in the formatted JSON, and the lone pair takes the
        // rewards. A single reward group means that each box offers the same rewards, so the tests
        // do not depend on chance.
        SetAsset("Configs/Balance/portal_config.json",
                 fmt::format(R"({{"BoxCreatePeriodMin": 1, "BoxCreatePeriodMax": 1, "PoolRestorePeriod": 100,
                     "RewardsByLevels": [{{"StartLevel": 1, "RewardsGroups": [{{"GroupId": "g", "Rewards": [{}]}}]}}]}})",
                             boxRewards));
        // Options, assets and the level are all in place before Launch, since the game starts from
        // them.
        Options.Ads = Ads;
        Options.Remote = Json::Parse(R"({"PortalLevelStartFreeBoxCount": 0, "PortalNoAdsRewardsCount": 0,
            "MaxActivatedOffersCount": 0, "LevelInterStart": 99})",
                                     "remote");
        // The two cells for new warriors are the ones that the tests call 2,2 and 2,3. The portal
        // takes up two columns of the last two rows, which are plain dots when there is none.
        SetLevel(fmt::format(R"({{"biome": "Meadow", "map": [
            "G + + + + + +", ". . . . . . .", ". . . . . . .", "o o o o o o o", "o o . . o o o",
            "+ + . . . {}", "T + . . . {}"]}})",
                             HasPortal ? "+ +" : ". .", HasPortal ? "P +" : ". ."),
                 "Level_3");
        Launch();
        Do("ready");
        return BattleWorld();
    }

    // Needs HasPortal, as it takes the first box in the world. Boxes come one second apart, so
    // three seconds are enough for one to be there.
    void TapBox() {
        Game().Wait(3);
        TapCell(BattleWorld().Get<PositionComponent>(BattleWorld().First<PortalRewardBoxComponent>()).Position);
        Settle();
    }
    static bool IsShown(std::string_view panel) { return Service::UiManager().IsShown(panel); }
    // Searches the whole UI tree, so an icon counts as gone as soon as the search no longer finds
    // it, whichever way its flight ended.
    static int IconsInFlight() {
        return static_cast<int>(
            Service::UiManager().RootTransform().GetComponentsInChildren<FlyingRewardPoolItem>().size());
    }

    // Start reads both of these fields, so a change made after it has no effect on the running
    // game.
    Drive::AdMode Ads = Drive::AdMode::On;
    bool HasPortal = false;
};

// Buys until both cells are taken and then frees one, comparing the charge with the price that was
// on the button before the press.
TEST_F(Hud, BuyingChargesTheShownPriceAndNothingWhenNoCellIsFree) {
    Start();
    Data::Battle().Empty.MoneyCount.Set(500);
    Settle();
    const LargeNumber price = Data::Battle().Empty.WarriorCost;
    EXPECT_THAT(Texts(Panels::MainScreen, "PriceText"), ElementsAre("<sprite=9>" + price.ToString()));

    // The comparison is exact, so nothing else may add or take gold between this reading and the
    // one after the press.
    double gold = Gold();
    Drive::Press(Game(), "MainScreen_Warrior");
    EXPECT_EQ(Gold(), gold - price.Value());
    EXPECT_GT(Data::Battle().Empty.WarriorCost, price);

    // One cell is left, so the first of these taps fills it and the second must buy nothing: the
    // count ends at 2, not 3.
    PressTwice("MainScreen_Warrior");
    EXPECT_EQ(Warriors(), "1@2,2 1@2,3");
    EXPECT_EQ(Data::Battle().Empty.WarriorsBought.Value(), 2);
    EXPECT_THROW(Drive::Press(Game(), "MainScreen_Warrior"), std::exception);

    Game().Wait(1);
    // New warriors appear in 2,2 and 2,3, so moving one to 4,2 opens its cell for the next
    // purchase.
    DragCell({2, 2}, {4, 2});
    Press("MainScreen_Warrior");
    EXPECT_EQ(Data::Battle().Empty.WarriorsBought.Value(), 3) << "a drag has freed a cell";
}

TEST_F(Hud, ATapThatEndsAsTheLastCellIsTakenPaysNothing) {
    Start();
    Data::Battle().Empty.MoneyCount.Set(500);
    Settle();
    // The tap is made by hand from a press, frames and a release, because the field has to change
    // between them.
    const std::vector<Drive::ShownButton> buttons = Drive::ShownButtons();
    const auto button = std::ranges::find(buttons, "MainScreen_Warrior", &Drive::ShownButton::Id);
    ASSERT_NE(button, buttons.end());
    Game().Down(button->Position);
    Game().Frames(1);
    // Warriors that a reward brings fill both cells while the finger is down, after the button's last look.
    for (int i = 0; i < 2; ++i)
        Service::CreateUnitService().CreateUnitRequest(UnitType::Shapeshifter, 1);
    // The requests get a frame before the finger lifts, so that the release meets a full field.
    Game().Frames(1);
    Game().Up();
    Settle();
    // Both warriors come from the requests above. The untouched 500 gold and the zero count show
    // that the tap added no purchase.
    EXPECT_EQ(Warriors(), "1@2,2 1@2,3");
    EXPECT_EQ(Gold(), 500);
    EXPECT_EQ(Data::Battle().Empty.WarriorsBought.Value(), 0);
}

// Takes the conditions one by one: copies without hammers give no mark, copies with hammers do,
// and a card at its top level loses it although both are still plentiful.
TEST_F(Hud, OnlyACardThatCanRiseMarksTheLibraryTab) {
    Start();
    // Runs a frame first, so that the screen can catch up with the data just changed.
    const auto isMarked = [&] {
        Game().Frames(1);
        return MainScreen::Shown()->Object().FindDescendant("UpgradeBuildingsButton/Exclamation")->IsActiveSelf();
    };
    Data::Meta().Cards.AddCards("tent", 1'000'000);
    EXPECT_FALSE(isMarked());
    Data::Meta().HammersCount.Set(1e30);
    EXPECT_TRUE(isMarked());
    Data::Meta().Cards.SetCardLevel("tent", Data::Configs().CardsConfig->GetCardInfoById("tent")->MaxLevel());
    EXPECT_FALSE(isMarked());
}

// The same flight is ended in two ways: by waiting until it lands, and by opening a popup while
// the icons are still on their way.
TEST_F(Hud, FlyingIconsEndOnLandingOrWhenAPopupOpens) {
    Start();
    const auto fly = [&] {
        const MainScreen& screen = *MainScreen::Shown();
        FlyingMoney::FromElement(PoolItemType::EnemyReward, screen.LibraryTutorialBox(), screen.MoneyCounterTransform())
            .StartFly();
        Game().Wait(0.2);
        // Without this check the later zero would also be met by a flight that had not started.
        EXPECT_GT(IconsInFlight(), 0);
    };
    fly();
    Game().Wait(2);
    EXPECT_EQ(IconsInFlight(), 0);
    fly();
    Service::UiManager().Show(Panels::SettingsPopup);
    Game().Wait(0.2);
    EXPECT_EQ(IconsInFlight(), 0);
}

TEST_F(Hud, OneAdExtendsDoubleIncomeOnce) {
    Start();
    Press("DoubleIncomeButton");
    PressTwice("AdsButton");
    // Long enough for a second ad to run as well, had the second tap started one.
    Game().Wait(2 * AdSeconds);
    const DoubleIncomeService& booster = Service::DoubleIncome();
    // The countdown may lose up to the 12 seconds waited, hence the tolerance of 13. A second
    // extension would put the value a whole increase too high.
    EXPECT_NEAR(booster.GetDoubleIncomeSecondsLeft(), booster.GetIncreaseTimeSeconds(), 2 * AdSeconds + 1);
    // Fills the booster to its limit, one ad at a time. Past the limit the button must no longer
    // take a press.
    while (booster.CanIncreaseDoubleIncomeTime()) {
        Press("AdsButton");
        Game().Wait(AdSeconds);
    }
    EXPECT_THROW(Drive::Press(Game(), "AdsButton"), std::exception);
}

TEST_F(Hud, SettingsAreStoredAndWorkUnderALock) {
    Start();
    UiButtonsData& buttons = Data::Battle().UiButtons;
    // Locks the buttons in general. The settings button is on the list of exceptions and must
    // still open its popup.
    buttons.UiButtonsDisabled = true;
    Press("SettingsButton_Open");
    const Handle<IPanelController> popup = Service::UiManager().TryGet(Panels::SettingsPopup);
    const Vector3 toggle = popup->Object().FindDescendant("MusicToggle")->Position();
    // The toggle is tapped by its place on the screen: its world position goes through the UI
    // camera and is then flipped into the coordinates that Tap expects.
    Game().Tap(Drive::Session::Flip(Service::UiManager().Camera().WorldToScreenPoint(toggle)));
    Press("BasePopup_CloseButton");
    EXPECT_FALSE(IsShown(Panels::SettingsPopup));
    // Once the popup is closed, the list must hold this one entry, so nothing that was let through
    // for the popup may linger.
    EXPECT_THAT(buttons.UiButtonsExcludedFromDisable, ElementsAre("SettingsButton_Open"));
    Restart();
    // Read after a restart, so the value has come through storage. Sound stays on, which shows
    // that the tap changed one setting and not both.
    EXPECT_FALSE(Data::Settings().MusicEnabled.Value());
    EXPECT_TRUE(Data::Settings().SoundEnabled.Value());
}

// The ways in which the return screen can end: closed by the player, with or without a doubling
// ad, after a failed ad, by a crash before or after doubling, or by a lock on the buttons.
enum class Welcome { Collected, Doubled, AdFailed, Crashed, DoubledAndCrashed, Locked };

class Returns : public Hud, public testing::WithParamInterface<Welcome> {};

// Whatever happens to the return screen, the gold found after a crash and a restart must be the
// offline income once, or twice if an ad doubled it.
TEST_P(Returns, PayTheGoldOfAnAbsenceOnce) {
    using enum Welcome;
    const Welcome way = GetParam();
    const bool doubles = way == Doubled || way == DoubledAndCrashed;
    Ads = way == AdFailed ? Drive::AdMode::Fail : Drive::AdMode::On;
    Start();
    Game().Away(5 * 3600);
    Settle();
    ASSERT_TRUE(IsShown(Panels::ReturnScreen));
    const double earned = LargeNumber::ParsePlayerPrefsString(Data::Battle().AwaitingOfflineIncome.Value())->Value();
    // The gold already owned is below a hundredth of the income, so it shifts the ratio at the end
    // by less than 0.01 and fits the tolerance of 0.02.
    EXPECT_LT(Gold(), earned / 100);

    if (doubles || way == AdFailed) {
        PressTwice("AdsButton");
        Game().Wait(AdSeconds);
    }
    // After a doubling there is still a popup to close. After a failed ad nothing is pressed, yet
    // the main screen must be the only one left.
    if (way == Collected || way == Doubled)
        PressTwice("BasePopup_CloseButton");
    if (way == Locked) {
        Data::Battle().UiButtons.UiButtonsDisabled = true;
        Settle();
    }
    if (way != Crashed && way != DoubledAndCrashed) {
        EXPECT_THAT(Drive::ShownScreens(), ElementsAre(Panels::MainScreen));
    }
    // Crashing in every case proves that the payment was stored when it was made, or is made up
    // for at the next start.
    Game().Crash();
    Restart();
    EXPECT_NEAR(Gold() / earned, doubles ? 2 : 1, 0.02);
    EXPECT_EQ(Data::Battle().AwaitingOfflineIncome.Value(), "");
}

INSTANTIATE_TEST_SUITE_P(, Returns,
                         testing::Values(Welcome::Collected, Welcome::Doubled, Welcome::AdFailed, Welcome::Crashed,
                                         Welcome::DoubledAndCrashed, Welcome::Locked));

// One way to answer the popup of a box, with the warrior and the crystals that must remain
// afterwards.
struct BoxChoice {
    std::string_view Name;
    // What is offered besides a warrior of level 2 for an ad.
    std::string_view SecondReward;
    std::string_view Button;
    // 0 when the box is lost.
    int WarriorLevel;
    int CrystalsLeft;
};

// The value is one below the level of the warrior it gives: 4 gives level 5, as the 1 of the ad
// reward gives level 2.
constexpr std::string_view Champion =
    R"(, {"Id": "b", "Type": "Warrior", "MinValue": 4, "MaxValue": 4, "CrystalsCount": 20})";

// Only the row that pays the price loses crystals: 30 less 20 leaves 10. Both refusals expect no
// warrior.
constexpr BoxChoice BoxChoices[] = {
    {"Ad", "", "AdsButton", 2, 30},
    {"Refused", "", "BasePopup_CloseButton", 0, 30},
    {"ChoiceOfTheAd", Champion, "AdsButton", 2, 30},
    {"ChoiceOfThePrice", Champion, "CrystalsPriceButton", 5, 10},
    {"ChoiceRefused", Champion, "BasePopup_CloseButton", 0, 30},
};

class PortalBoxes : public Hud, public testing::WithParamInterface<BoxChoice> {};

TEST_P(PortalBoxes, GiveWhatWasPaidForOnce) {
    const BoxChoice& choice = GetParam();
    HasPortal = true;
    World& world = Start(fmt::format(
        R"({{"Id": "a", "Type": "Warrior", "MinValue": 1, "MaxValue": 1, "IsForAds": true}}{})", choice.SecondReward));
    TapBox();
    // The box is remembered while its popup is open, so that the test can check that the answer
    // has used it up.
    const Entity box = world.First<PortalRewardBoxComponent>();
    PressTwice(choice.Button);
    // Waited for in the rows without an ad too, so that a late second reward would still be
    // noticed.
    Game().Wait(AdSeconds);

    EXPECT_FALSE(world.IsAlive(box));
    EXPECT_THAT(Drive::ShownScreens(), ElementsAre(Panels::MainScreen));
    EXPECT_EQ(Data::Meta().Crystals.CrystalsCount.Value(), choice.CrystalsLeft);
    std::vector<int> levels;
    for (const Drive::FieldObject& warrior : Drive::FieldObjects("warrior_"))
        levels.push_back(*warrior.Level);
    // Comparing whole lists catches a reward given twice: {5, 5} differs from {5}. A level of 0
    // stands for an empty list.
    EXPECT_EQ(levels, choice.WarriorLevel ? std::vector{choice.WarriorLevel} : std::vector<int>{});
}

// GoogleTest builds the test names from these strings, so each must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, PortalBoxes, testing::ValuesIn(BoxChoices),
                         [](const auto& test) { return std::string(test.param.Name); });

} // namespace
} // namespace Quillmere
