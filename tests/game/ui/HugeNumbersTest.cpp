/*
 * Fills a launched game with enormous amounts and walks through its screens, relying on the checks
 * built into each press and Settle to find text or panels that do not fit. Setup first writes
 * configs, level and screen size, launches, and then raises the money, cards and buildings in the
 * live data. The tests open panels either by pressing the buttons that lead there or by showing
 * them directly with extreme values, and then settle, confirm and hide them. Hiding matters, since
 * a panel left open would cover the next one.
 */
#include "engine/core/Files.h"
#include "engine/ui/Ui.h"
#include "game/components/BuildingComponents.h"
#include "game/components/RewardComponents.h"
#include "game/config/BankConfig.h"
#include "game/config/CardsConfig.h"
#include "game/config/OfferConfig.h"
#include "game/data/BankOpenReason.h"
#include "game/sdk/ads/InterstitialPopup.h"
#include "game/sdk/ads/RateUsPopup.h"
#include "game/tutorial/guides/TutorialMessage.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/meta/bank/PurchasePopups.h"
#include "game/ui/meta/chests/RewardChestScreen.h"
#include "game/ui/meta/library/BuildingInfoPopup.h"
#include "game/ui/meta/library/CardPopups.h"
#include "game/ui/meta/library/NotEnoughResourcesPopup.h"
#include "game/ui/meta/offers/OfferPopup.h"
#include "support/CombatTest.h"

#include <nlohmann/json.hpp>

namespace Quillmere {
namespace {

constexpr double Huge = 888.888e60;
// Close to the 2'147'483'647 that a 32-bit int can hold, with room for about 147 million more from
// rewards.
constexpr int Many = 2'000'000'000;

// A very rich player visits every screen that shows an amount, on screens of four sizes, from a narrow tall phone to a
// tablet. Each press and each `Settle` checks that all labels fit, and that everything fits the screen.
class HugeNumbers : public Testing::CombatTest, public testing::WithParamInterface<Vector2Int> {
protected:
    // Everything up to Launch shapes the start of the game. Everything after it changes live data,
    // which exists only once the game runs.
    void SetUp() override {
        SetPreferences(R"({"Meta.CurrentLevel": 999, "Meta.CurrentLevelIndx": 2})");
        // Only the first slot carries spin weights, so the free spin of the wheel test ends on the
        // time skipper.
        SetAsset("Configs/Balance/fortune_wheel_config.json", R"({"Slots": [
            {"Id": 0, "Type": "TimeSkipper", "Value1": 600, "SpinWeight": 1, "FreeSpinWeight": 1},
            {"Id": 1, "Type": "Soft", "Value1": 888, "Value2": 60},
            {"Id": 2, "Type": "Hammers", "Value1": 888888}]})");
        // Every box offers the same pair, one reward for an ad and one for 8888 crystals, so its
        // popup has to fit both kinds of button at once.
        SetAsset("Configs/Balance/portal_config.json", R"({
            "BoxCreatePeriodMin": 1, "BoxCreatePeriodMax": 1, "PoolRestorePeriod": 100,
            "RewardsByLevels": [{"StartLevel": 1, "RewardsGroups": [{"GroupId": "g", "Rewards": [
                {"Id": "a", "Type": "Soft", "MinValue": 8, "MaxValue": 8, "IsForAds": true},
                {"Id": "b", "Type": "Soft", "MinValue": 88, "MaxValue": 88, "CrystalsCount": 8888}]}]}]})");
        SetLevel(R"({"biome": "Meadow", "map": ["G + + + + + +", ". . . . . . .", ". . . . . . .", ". . . . . . .",
                                                "+ + . . . + +", "T + . . . P +"]})",
                 "Level_3");
        MakeTheTentAGoldMine();
        Options.Ads = Drive::AdMode::On;
        // The one thing that differs between the runs of a test. It must be set before Launch, so
        // that the screens are laid out for this size from the start.
        Options.Outside.Display.Pixels = GetParam();
        Options.Remote = Json::Parse(R"({"MaxActivatedOffersCount": 0, "LevelInterStart": 9999,
            "PortalLevelStartFreeBoxCount": 0, "PortalNoAdsRewardsCount": 0})",
                                     "remote");
        Launch();
        Do("ready");

        Meta& meta = Data::Meta();
        meta.HammersCount.Set(Huge);
        meta.Crystals.CrystalsCount.Set(Many);
        for (const CardInfo& card : Data::Configs().CardsConfig->AllCards()) {
            meta.Cards.UnlockCard(card.Id);
            // One level below the top leaves a single upgrade open, which the library test needs
            // for its upgrade button.
            meta.Cards.SetCardLevel(card.Id, card.MaxLevel() - 1);
            meta.Cards.AddCards(card.Id, 99'999);
        }
        BattleWorld().Get<BuildingComponent>(Tent()).LocalLevel.Set(800);
        Data::Battle().Empty.MoneyCount.Set(Huge);
        // The first full check: the battle screen itself must already fit with these amounts.
        Settle();
    }

    // Takes the real building config, raises one number and installs the result in its place, so
    // the other settings stay as they are. It has to run before Launch.
    void MakeTheTentAGoldMine() {
        constexpr char File[] = "Configs/Balance/building_config.json";
        const std::string text = ReadFile(Options.Outside.AssetFolders.front() / File).value();
        // The arguments after the text stand for no callback, exceptions on, and comments in the
        // file ignored. The ordered type keeps the keys in their order.
        auto buildings = nlohmann::ordered_json::parse(text, nullptr, true, true);
        // Relies on the tent being the first entry of the list. If the order changes, another
        // building gets the income.
        buildings["config"][0]["Income"]["BaseIncomeCoefficientA"] = 1e30;
        SetAsset(File, buildings.dump());
    }

    static Entity Tent() { return BattleWorld().First<TentComponent>(); }

    // The caller names the class that belongs to the panel. The reference serves for setting the
    // panel up right away, before it is hidden again.
    template <class Screen>
    Screen& Show(std::string_view panel) {
        return *Service::UiManager().Show<Screen>(panel);
    }
    // The settling comes first, because that is where the fit is checked. A panel that has closed
    // by then fails the test, so it cannot slip through unseen. Hiding goes through the manager,
    // which spares the test from knowing the close button of each panel.
    void LookAndHide(std::string_view panel) {
        Settle();
        EXPECT_TRUE(Service::UiManager().IsShown(panel)) << panel;
        Service::UiManager().Hide(panel);
    }
};

// Covers the field with a warrior of level 999, the building popup, a chest, a portal box and the
// return after an absence.
TEST_P(HugeNumbers, FitTheFieldAndItsPopups) {
    Place(999, {3, 0});
    Press("ProduceBuildingUi_Upgrade");
    Show<BuildingInfoPopup>(Panels::BuildingInfoPopup).SetBuildingEntity(Tent());
    LookAndHide(Panels::BuildingInfoPopup);

    RewardData chest{.Soft = Huge, .Hammer = Huge};
    // Gives the chest a large pile of every card there is, the longest list that it can be asked
    // to show.
    for (const CardInfo& card : Data::Configs().CardsConfig->AllCards())
        chest.Cards[card.Id] = 99'999;
    Show<RewardChestScreen>(Panels::RewardScreen).Setup(chest, false, "", false);
    // The close button can be pressed only when the chest has finished showing its contents, so
    // the final state is what gets checked.
    Await([] { return CanPress("RewardChest_Close"); });
    LookAndHide(Panels::RewardScreen);

    // Boxes are set to come one second apart, so one is waiting by now.
    Game().Wait(3);
    TapCell(BattleWorld().Get<PositionComponent>(BattleWorld().First<PortalRewardBoxComponent>()).Position);
    LookAndHide(Panels::PortalAdsDoubleRewardsPopup);

    Game().Away(5 * 3600);
    // Checks the first return screen. The ad then leads to a second one, which is checked after
    // it.
    Settle();
    Press("AdsButton");
    Await([] { return Service::UiManager().IsShown(Panels::ReturnRewardScreen); });
    LookAndHide(Panels::ReturnRewardScreen);
}

// Goes through real buttons where it can, so the screens appear stacked as a player would see
// them.
TEST_P(HugeNumbers, FitTheBankTheLibraryAndTheWheel) {
    Press("MainScreen_Bank");
    // Takes the last time skipper that the config lists.
    Show<BuyTimeSkipperPopup>(Panels::TimeSkipperPopup).Setup(Data::Configs().BankConfig->TimeSkippers().back());
    Settle();
    Press("TimeSkipper_BuyButton");
    Game().Wait(2);
    LookAndHide(Panels::TimeSkipperScreen);
    Press("BankScreen_Close");

    Press("MainScreen_Library");
    Press("LibraryCard_tent");
    // Asks for more than the player has, so the shortfalls stay long: about 900'000 cards and,
    // with twice the owned hammers required, another full Huge of them.
    Show<NotEnoughResourcesPopup>(Panels::NotEnoughResourcesPopup).Setup("tent", 999'999, Huge * 2);
    LookAndHide(Panels::NotEnoughResourcesPopup);
    Press("LibraryUpdateCardPopup_UpgradeButton");
    // Gives the upgrade screen time to move on from the old numbers to the new ones.
    Game().Wait(1);
    // The upgrade screen lies over the card popup, so it goes first.
    LookAndHide(Panels::UpgradeCardScreen);
    LookAndHide(Panels::LibraryUpdateCardPopup);
    Press("LibraryScreen_CloseButton");

    Press("MainScreen_FortuneWheel");
    Press("FortuneWheel_FreeSpin");
    // A negative slot means that the prize has been paid, so the wheel has come to rest before its
    // parts are measured.
    Await([] { return Data::Meta().FortuneWheel.SlotIndexToGive.Value() < 0; });
    Settle();
    // The wheel stands clear of the ribbon above it and of the line that says what the next spin costs.
    const GameObject& ui = Service::UiManager().RootTransform();
    const Rect pointer = Ui::ScreenRect(*ui.FindDescendant("WheelArea/Pointer")).value();
    const Rect stand = Ui::ScreenRect(*ui.FindDescendant("WheelArea/Stand")).value();
    const Rect ribbon = Ui::ScreenRect(*ui.FindDescendant("FortuneWheelScreen/Ribbon")).value();
    const std::vector<std::string> below = Texts(Panels::FortuneWheelScreen, "DescriptionText");
    // Also makes sure that the label exists. Without it the loop below would pass with nothing to
    // compare.
    EXPECT_THAT(below, testing::ElementsAre("Watch an ad to spin again"));
    // Heights grow upwards here, so the top of the pointer has to stay at or under the lower edge
    // of the ribbon.
    EXPECT_LE(pointer.Max.y, ribbon.Min.y);
    // Labels with other names pass at once. For the description, the foot of the stand must be at
    // or above the top of the drawn text.
    for (const Drive::ShownLabel& label : Drive::ShownLabels())
        EXPECT_TRUE(label.Name != "DescriptionText" || stand.Min.y >= label.Ink.Max.y) << label.Ink.Max.y;
    LookAndHide(Panels::FortuneWheelScreen);
}

TEST_P(HugeNumbers, FitTheOtherPopupsTheOffersAndTheTutorialsMessages) {
    Press("SettingsButton_Open");
    LookAndHide(Panels::SettingsPopup);
    Show<RateUsPopup>(Panels::RateUsPopup).Setup();
    LookAndHide(Panels::RateUsPopup);
    Show<InterstitialPopup>(Panels::AdsPopup).Setup("level_end", {});
    LookAndHide(Panels::AdsPopup);
    // The same text is checked in both places, as it has different neighbours at the top and in
    // the centre.
    for (const TutorialMessagePlace place : {TutorialMessagePlace::Top, TutorialMessagePlace::Center}) {
        Show<TutorialMessage>(Panels::TutorialMessage).SetupWithText("Tutorial.Library.Step1", place);
        LookAndHide(Panels::TutorialMessage);
    }

    Show<NotEnoughCrystalsPopup>(Panels::NotEnoughCrystalsPopup).SetBankOpenReason(BankOpenReason::NotEnoughCrystals);
    LookAndHide(Panels::NotEnoughCrystalsPopup);
    Show<BuyHammersPopup>(Panels::BuyHammersPopup).Setup(Data::Configs().BankConfig->Hammers().back());
    LookAndHide(Panels::BuyHammersPopup);
    Show<BaseCardPopup>(Panels::CardBuyPopupBank).Setup("tent");
    LookAndHide(Panels::CardBuyPopupBank);
    Press("MainScreen_Bank");
    // Pairs the position of a card in the bank with the popup it opens. The two cards share one
    // button name, so they are told apart by order and tapped by position. A missing card makes
    // the call to at throw.
    const std::pair<int, std::string_view> chests[] = {{0, Panels::FreeChestPopup}, {1, Panels::ChestPopup}};
    for (const auto& [card, popup] : chests) {
        Game().Tap(Drive::ShownButtons("BankButton").at(card).Position);
        LookAndHide(popup);
    }
    Press("BankScreen_Close");

    Offers& offers = Data::Meta().Offers;
    // Offers are taken one at a time and switched off again, so that each is judged alone.
    for (const OfferItemData& offer : Data::Configs().OfferConfig->AllOffers()) {
        offers.ActivateOffer(offer.Id);
        OfferPopup::Show(offer.Id, "icon");
        Settle();
        // Remembered before the info popup opens, because the last shown screen is a different one
        // while that is up.
        const std::string popup = Drive::ShownScreens().back();
        // Not every offer has an info button, so its popup is visited only where the button can be
        // pressed.
        if (CanPress("InfoButton_Open")) {
            Press("InfoButton_Open");
            LookAndHide(Drive::ShownScreens().back());
        }
        LookAndHide(popup);
        offers.DeactivateOffer(offer.Id);
    }
}

// Width by height. The shapes run from 360 / 800 = 0.45 to 768 / 1024 = 0.75, and 540 by 1200
// repeats the narrowest shape with more pixels.
INSTANTIATE_TEST_SUITE_P(Screens, HugeNumbers,
                         testing::Values(Vector2Int(360, 800), Vector2Int(540, 960), Vector2Int(540, 1200),
                                         Vector2Int(768, 1024)));

} // namespace
} // namespace Quillmere
