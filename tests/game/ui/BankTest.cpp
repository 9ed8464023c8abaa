/*
 * Plays the bank and the offers through the screens a player sees, then checks what was gained.
 * Each test calls Start first, which lays out the saves, prices and level and launches the game;
 * then it opens a screen, taps cards by their place and reads the promised amounts from the
 * popups. The results are compared with the saved data in Data::Meta, in many tests after a
 * Restart or a Crash, so that only what was really stored counts. Purchases for money wait for a
 * press on the accept or decline button, and ads for a fixed time.
 */
#include "engine/ui/graphics/Label.h"
#include "game/components/BuildingComponents.h"
#include "game/components/RewardComponents.h"
#include "game/config/OfferConfig.h"
#include "game/economy/income/BuildingIncomeService.h"
#include "game/economy/offers/OffersService.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/meta/offers/OfferAppearance.h"
#include "game/ui/meta/offers/OfferPopup.h"
#include "game/ui/meta/offers/OfferRewardViews.h"
#include "support/BattleTest.h"

namespace Quillmere {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// How long a test waits after the ad button, both when the ad succeeds and when it fails, before
// it looks at the outcome.
constexpr double AdSeconds = 6;

// The places of the bank's cards, counted over all shelves.
enum Card { FreeChest, SilverChest, LockedChest, HalfHour, TwoHours, HammerPack, CrystalPack };

// Fixture for the bank tests and, through the alias OfferScreens, for the offer tests too, so both
// groups share one price list and one level. Nothing is launched until a test calls Start, which
// lets each test choose its crystals and whether ads work.
class Bank : public Testing::BattleTest {
protected:
    // In level 3, with one free chest waiting, and a tent as all that is on the field.
    void Start(int crystals, Drive::AdMode ads = Drive::AdMode::On) {
        // The doubled braces are the escape of fmt for a single brace; only the last, single pair
        // takes the number of crystals.
        SetPreferences(fmt::format(
            R"({{"Meta.CurrentLevel": 3, "Meta.CurrentLevelIndx": 2, "Meta.CrystalsCount": {}}})", crystals));
        // The order of the entries is the order of Card: three chests, two time skips, one hammer
        // pack and one crystal pack make the places 0 to 6. The tests repeat these prices and
        // amounts as plain numbers, so a change here has to be carried over to them.
        SetAsset("Configs/Balance/bank_config.json", R"({
            "Chests": [{"ChestId": "wooden", "ChestType": 0, "AnalyticsPlace": "free"},
                       {"ChestId": "silver", "ChestType": 1, "CrystalsCost": 40, "AnalyticsPlace": "silver"},
                       {"ChestId": "royal", "ChestType": 2, "AnalyticsPlace": "royal"}],
            "TimeSkippers": [{"Icon": "time_skip_1", "TimeSkipperActivationTime": 30, "TimeSkipperPrice": 15},
                             {"Icon": "time_skip_2", "TimeSkipperActivationTime": 120, "TimeSkipperPrice": 45}],
            "Hammers": [{"HammersLocaleKey": "UI.Bank.Hammers.Bundle", "HammersAmount": 500, "CrystalsCost": 30,
                         "Icon": "hammers_1", "AnalyticsPlace": "hammers"}],
            "Crystals": [{"ProductId": "handful", "CrystalsCount": 80, "Title": "UI.Bank.Crystals.Handful",
                          "Icon": "crystals_1", "AnalyticsPlace": "handful"}]})");
        Options.Ads = ads;
        // MaxChestInBank makes the count stop at "ready: 2", and BankChestTimerPeriod is in hours,
        // which is why a fresh timer reads "3h 59m".
        Options.Remote = Json::Parse(
            R"({"MaxChestInBank": 2, "BankChestTimerPeriod": 4, "MaxActivatedOffersCount": 3, "LevelInterStart": 99})",
            "remote");
        SetLevel(R"({"biome": "Meadow", "map": ["G + + + + + +", ". . . . . . .", "+ + . . . . .", "T + . . . . ."]})",
                 "Level_3");
        // The launch comes last, so that the game starts with the preferences, configs, options
        // and level from above.
        Launch();
        Do("ready");
    }

    // The other buttons passed in, such as the hammer or crystal counter, are further ways into
    // the bank. The wait at the end matters because some of them scroll the list, and the cards
    // are then tapped by position.
    void Enter(std::string_view button = "MainScreen_Bank") {
        Press(button);
        Settle();
    }

    // All cards share the id "BankButton", so a card is found by its rank among the shown buttons:
    // HalfHour is 3 and thus the fourth of them. If fewer cards are shown, at() throws and the
    // test fails.
    static Drive::ShownButton CardButton(Card card) {
        std::vector<Drive::ShownButton> cards = Drive::ShownButtons();
        std::erase_if(cards, [](const auto& button) { return button.Id != "BankButton"; });
        return cards.at(card);
    }

    // Taps a position because a press by id could not tell the cards apart. A failed assertion
    // leaves only this helper: the test goes on without the tap, but is marked as failed.
    void TapCard(Card card) {
        ASSERT_TRUE(CardButton(card).Reachable);
        Game().Tap(CardButton(card).Position);
        Settle();
    }

    // The hammers that a chest's popup promises.
    static double ListedHammers(std::string_view popup) { return std::stod(Texts(popup, "HammersText").at(0)); }

    // The exact list of screens also proves that the popup which led to the chest has closed. The
    // close button can't be reached from the start, so the press has to wait for it.
    void LeaveChestScreen() {
        ASSERT_THAT(Drive::ShownScreens(), ElementsAre("MainScreen", "BankScreen", "RewardScreen"));
        const auto canClose = [](const auto& button) { return button.Id == "RewardChest_Close" && button.Reachable; };
        Game().WaitUntil([&] { return std::ranges::any_of(Drive::ShownButtons(), canClose); }, 20);
        Press("RewardChest_Close");
    }

    // How many of the reports since the last call mention that text.
    long Reports(std::string_view text) {
        // TakeCalls hands over the recorded calls and empties the record, so a second count covers
        // only what came after the first.
        return std::ranges::count_if(Game().Recorded().TakeCalls(), [&](const Publisher::SdkCall& call) {
            return call.Arguments.find(text) != std::string::npos;
        });
    }

    // Turns gold into minutes by dividing it by the income of 60 seconds: at 2 gold a minute, 60
    // gold are 30 minutes. It needs a building with income, which the tent provides.
    static double MinutesOfIncome(double gold) {
        return gold / Service::BuildingIncomeService().GetBuildingsIncome(60).Value();
    }
    static int CrystalCount() { return Data::Meta().Crystals.CrystalsCount.Value(); }
    static Offers& AllOffers() { return Data::Meta().Offers; }
};

using OfferScreens = Bank;

TEST_F(Bank, TheFreeChestAndThenOneForAnAdGiveWhatTheyListed) {
    Start(0);
    Enter();
    // The timer of four hours has only just begun, so the whole minutes left are 3h 59m.
    EXPECT_THAT(Texts("BankScreen", "TextNext"), ElementsAre(testing::EndsWith("3h 59m")));
    TapCard(FreeChest);
    double hammers = ListedHammers("FreeChestPopup");
    // The second press must not pay again; the hammers are compared right after the screen closes.
    PressTwice("FreeChestPopup_Free");
    LeaveChestScreen();
    EXPECT_EQ(Hammers(), hammers);

    // The next chest has contents of its own, so its list is read anew and added to the sum.
    TapCard(FreeChest);
    hammers += ListedHammers("FreeChestPopup");
    PressTwice("AdsButton");
    Game().Wait(AdSeconds);
    LeaveChestScreen();
    // With the waiting chest and the one for an ad both used, the card opens nothing, and neither
    // does the chest that has no price. Only the two base screens may remain.
    TapCard(FreeChest);
    TapCard(LockedChest);
    EXPECT_THAT(Drive::ShownScreens(), ElementsAre("MainScreen", "BankScreen"));

    // A crash skips the normal way out, so the hammers and the used ad must have been saved by
    // then.
    Game().Crash();
    Restart();
    EXPECT_EQ(Hammers(), hammers);
    EXPECT_EQ(Data::Meta().ReadyChestInBank.Value(), 0);
    EXPECT_TRUE(Data::Meta().BankTimer.RewardShown.Value());
}

TEST_F(Bank, AFailedAdGivesNoChest) {
    Start(0, Drive::AdMode::Fail);
    // Without the waiting chest, the ad is the only way to one.
    Data::Meta().ReadyChestInBank.Set(0);
    Enter();
    TapCard(FreeChest);
    Press("AdsButton");
    Game().Wait(AdSeconds);
    EXPECT_EQ(Hammers(), 0);
    // The flag is true after an ad that paid, as the test above shows; here it has to stay false.
    EXPECT_FALSE(Data::Meta().BankTimer.RewardShown.Value());
}

TEST_F(Bank, TheFreeChestCountsDownUntilTheBankIsFull) {
    Start(0);
    Enter();
    TapCard(FreeChest);
    BankTimer& timer = Data::Meta().BankTimer;
    // 5430 s are 1h 30m 30s, and from an hour upwards the seconds are left out. 2710.9 s are 45m
    // 10.9s, shown without the fraction, which also leaves a little time to pass before the text
    // changes. At 0 the one waiting chest becomes two, which is the maximum.
    for (const auto& [left, text] : {std::pair{5430.f, "1h 30m"}, {2710.9f, "45m 10s"}, {0.f, "ready: 2"}}) {
        // The timer counts up towards its target, so the time left is set by going back from the
        // target.
        timer.CurrentBankTime.Set(timer.TargetTimerTime.Value() - left);
        Settle();
        EXPECT_THAT(Texts("BankScreen", "TextNext"), ElementsAre(testing::EndsWith(text)));
        EXPECT_THAT(Texts("FreeChestPopup", "NextInText"), ElementsAre(testing::EndsWith(text)));
    }
}

TEST_F(Bank, ChestsAreBoughtUntilTheCrystalsRunShortAndThenTheWayLeadsToMore) {
    // 85 crystals pay for two chests at 40 each and leave 5, too few for the third.
    Start(85);
    Enter();
    double hammers = 0;
    for (int chest = 0; chest < 2; ++chest) {
        TapCard(SilverChest);
        hammers += ListedHammers("ChestPopup");
        PressTwice("ChestPopup_Claim");
        LeaveChestScreen();
    }
    TapCard(SilverChest);
    // The price turns red because 5 crystals don't cover 40.
    EXPECT_THAT(Texts("ChestPopup", "ClaimButtonText"), ElementsAre("<sprite=2><color=red> 40"));
    Press("ChestPopup_Claim");
    EXPECT_THAT(Drive::ShownScreens(), ElementsAre("MainScreen", "BankScreen", "ChestPopup", "NotEnoughCrystalsPopup"));
    // The way to more crystals has to clear both popups and end in the bank that was open already.
    Enter("NotEnoughCrystal_Bank");
    EXPECT_THAT(Drive::ShownScreens(), ElementsAre("MainScreen", "BankScreen"));

    // The declined purchase adds nothing and the accepted one adds 80, so 5 + 80 remain.
    for (const char* answer : {"Publisher_Decline", "Publisher_Accept"}) {
        TapCard(CrystalPack);
        Press(answer);
    }
    Restart();
    EXPECT_EQ(CrystalCount(), 5 + 80);
    EXPECT_EQ(Hammers(), hammers);
}

TEST_F(Bank, ExactlyEnoughCrystalsBuyHammers) {
    // The pack costs 30, so this checks the limit itself: an equal amount is enough and leaves 0.
    Start(30);
    Enter("HammerCounter_Click");
    // The quotes inside the text keep longer names that merely contain bank_open from being
    // counted.
    EXPECT_EQ(Reports("\"bank_open\""), 1);
    TapCard(HammerPack);
    PressTwice("BuyHammers_Buy");
    EXPECT_THAT(Drive::ShownScreens(), ElementsAre("MainScreen", "BankScreen"));
    Restart();
    EXPECT_EQ(CrystalCount(), 0);
    EXPECT_EQ(Hammers(), 500);
}

// The crystals "+" of the bank's own top bar asks for the open bank again: it scrolls and reports anew, while the
// chests keep the contents that they listed.
TEST_F(Bank, AskedForAgainItKeepsTheFreeChestsContents) {
    Start(0);
    Enter();
    TapCard(FreeChest);
    const double hammers = ListedHammers("FreeChestPopup");
    Press("BasePopup_CloseButton");
    Settle();
    // Chests made anew would add entities with this component, so an unchanged count shows that
    // the old ones were kept.
    const int previews = BattleWorld().Count<BankChestComponent>();
    EXPECT_EQ(Reports("\"bank_open\""), 1);

    Enter("CrystalCounter_Click");
    // The earlier count emptied the record, so this one report belongs to the second request.
    EXPECT_EQ(Reports("\"bank_open\""), 1);
    EXPECT_EQ(BattleWorld().Count<BankChestComponent>(), previews);
    // Back up the list, which has scrolled to the crystals.
    for (int pull = 0; pull < 5 && !CardButton(FreeChest).Reachable; ++pull) {
        const Drive::Point from = CardButton(CrystalPack).Position;
        Game().Down(from);
        Game().Glide(from + Drive::Point(0, CardButton(FreeChest).Position.y < from.y ? 500 : -500), 0.3);
        Game().Up();
        Settle();
    }
    TapCard(FreeChest);
    EXPECT_EQ(ListedHammers("FreeChestPopup"), hammers);
}

TEST_F(Bank, ClosingItBeforeOrWhileItScrollsLeavesNothingRunning) {
    Start(0);
    // The bank is closed a fixed time after the tap and not after Settle, so its scrolling isn't
    // waited for. The second round also shows that the bank still opens after the first early
    // close.
    for (const double seconds : {0.1, 0.3}) {
        Drive::Press(Game(), "CrystalCounter_Click");
        Game().Wait(seconds);
        Press("BankScreen_Close");
        EXPECT_THAT(Drive::ShownScreens(), ElementsAre("MainScreen"));
    }
}

TEST_F(Bank, ATimeSkipIsHadOnceHoweverItsScreenEnds) {
    Start(100);
    // What happens between the purchase and the end of the skip's screen: nothing, a short time
    // away, or a crash with a new start. Three skips at 15 take 45 of the 100 crystals, so each
    // round can pay.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"none", [] {}},
        {"resume", [&] { Game().Away(1); }},
        {"crash",
         [&] {
             Game().Crash();
             Restart();
         }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        const double gold = Gold();
        const int crystals = CrystalCount();
        Enter();
        TapCard(HalfHour);
        PressTwice("TimeSkipper_BuyButton");
        // The bought minutes are stored before the gold is given, so that a crash can't lose them.
        EXPECT_EQ(Data::Meta().TimeSkipperTimeToActivate.Value(), 30);
        // While the skip is running, no button at all may be reachable.
        EXPECT_THAT(Drive::ShownButtons(), testing::Each(testing::Field(&Drive::ShownButton::Reachable, false)));
        interrupt();
        Game().Wait(5);
        EXPECT_THAT(Drive::ShownScreens(), testing::Not(Contains("TimeSkipperScreen")));
        // A skip still stored as pending would pay again at this start.
        Restart();
        // The tent goes on earning during the round, hence the tolerance of one minute.
        EXPECT_NEAR(MinutesOfIncome(Gold() - gold), 30, 1);
        EXPECT_EQ(CrystalCount(), crystals - 15);
    }
}

TEST_F(Bank, ASkipBoughtWhileOneIsPendingLosesNeither) {
    Start(45);
    // With the tent's own cycle stopped, all gold comes from the skips.
    BattleWorld().Remove<CanProduceComponent>(BattleWorld().First<TentComponent>());
    const double gold = Gold();
    // Stands for an earlier skip that has not paid yet. The bought 120 minutes must be added to it
    // and not replace it: 30 + 120 = 150.
    Data::Meta().TimeSkipperTimeToActivate.Set(30);
    Enter();
    TapCard(TwoHours);
    Press("TimeSkipper_BuyButton");
    Game().Wait(5);
    // With no other source of gold, the tolerance only covers rounding.
    EXPECT_NEAR(MinutesOfIncome(Gold() - gold), 150, 1e-6);
}

TEST_F(OfferScreens, AnOfferIsTakenOnceFromItsIcon) {
    Start(0);
    AllOffers().ActivateOffer("card_pack_mine");
    Settle();
    Press("OfferButton");
    Press("InfoButton_Open");
    Press("BasePopup_CloseButtonAlternative");
    Press("Offer_Take");
    // A declined purchase gives nothing and leaves the popup open, since the same button is
    // pressed again next.
    Press("Publisher_Decline");
    EXPECT_EQ(Hammers(), 0);

    // Two presses must lead to a single purchase: one answer is enough to get back to the main
    // screen.
    PressTwice("Offer_Take");
    Press("Publisher_Accept");
    EXPECT_THAT(Drive::ShownScreens(), ElementsAre("MainScreen"));
    // Pressing a button that isn't there throws, which shows that the offer's icon is gone.
    EXPECT_THROW(Drive::Press(Game(), "OfferButton"), std::exception);
    Restart();
    const OfferItemData& offer = *Data::Configs().OfferConfig->GetDataById("card_pack_mine");
    // The player started with no hammers and no crystals, so the totals must equal the configured
    // rewards exactly.
    EXPECT_EQ(Hammers(), offer.GetRewardAmount(OfferRewardType::Hammers));
    EXPECT_EQ(CrystalCount(), offer.GetRewardAmount(OfferRewardType::Crystals));
    EXPECT_TRUE(Data::Meta().Cards.IsCardUnlocked("mine"));
    EXPECT_EQ(AllOffers().GetOfferUsesCount(offer.Id), 1);
}

TEST_F(OfferScreens, ThePlainPopupPresentsAnOfferToo) {
    Start(0);
    AllOffers().ActivateOffer("starter_pack");
    Service::UiManager().Show<OfferPopup>(Panels::OfferPopup)->Setup("starter_pack", "popup");
    Settle();
    Press("Offer_Take");
    Press("Publisher_Accept");
    EXPECT_EQ(AllOffers().GetOfferUsesCount("starter_pack"), 1);
    EXPECT_FALSE(Service::UiManager().IsShown(Panels::OfferPopup));
}

TEST_F(OfferScreens, TheChestOfAnOfferInTheBankGivesWhatItsInfoListed) {
    Start(0);
    AllOffers().ActivateOffer("daily_pack");
    Enter();
    Game().Drag({270, 300}, {270, 800});
    Settle();
    Press("InfoButton_Open");
    // This list covers the chest alone; hammers that the offer gives directly are added in the
    // comparison below.
    const double listed = ListedHammers("ChestInfoPopup");
    Press("BasePopup_CloseButton");
    Press("Offer_Take");
    Press("Publisher_Accept");
    LeaveChestScreen();
    const OfferItemData& offer = *Data::Configs().OfferConfig->GetDataById("daily_pack");
    EXPECT_EQ(Hammers(), listed + offer.GetRewardAmount(OfferRewardType::Hammers));
    // With its only offer bought, the shelf's header has to disappear as well.
    EXPECT_THAT(Texts("BankScreen", "Header"), testing::Not(Contains("OFFERS")));
}

TEST_F(OfferScreens, AnOfferThatRunsOutTakesItsPopupsAlongButNotAPurchaseUnderWay) {
    Start(0);
    // The first round has the info popup open when the time runs out, the second a purchase that
    // still waits for its answer.
    for (const char* button : {"InfoButton_Open", "Offer_Take"}) {
        AllOffers().ActivateOffer("starter_pack");
        OfferPopup::Announce("starter_pack");
        Settle();
        Press(button);
        // Being away for exactly the seconds left makes the offer run out, so the next round can
        // activate it afresh.
        Game().Away(Service::OffersService().GetOfferSecondsLeft("starter_pack"));
        Settle();
        EXPECT_FALSE(Service::UiManager().IsShown(Panels::OfferBeginnerPack));
        EXPECT_FALSE(Service::UiManager().IsShown(Panels::CardInfoPopup));
        // The time away brings up the return screen, which is removed before the next round.
        Service::UiManager().Hide(Panels::ReturnScreen);
        EXPECT_EQ(CrystalCount(), 0);
    }
    // The answer comes after the offer has ended, and the purchase must still be paid out.
    Press("Publisher_Accept");
    EXPECT_GT(CrystalCount(), 0);
}

TEST_F(OfferScreens, ASecondCardPackReplacesTheFirstOnTheOpenPopup) {
    Start(0);
    for (const char* id : {"card_pack_mine", "card_pack_whetstone"}) {
        AllOffers().ActivateOffer(id);
        OfferPopup::Announce(id);
        Settle();
    }
    EXPECT_THAT(Texts("OfferCardPack", "CardTitle"), ElementsAre("Whetstone"));
    // Empties the record, so that the reports of the two announcements don't count below.
    Game().Recorded().TakeCalls();
    Press("Offer_Take");
    EXPECT_EQ(Reports("card_pack_"), 1);
    Press("Publisher_Accept");
    EXPECT_EQ(Reports("offer_popup_close"), 1);
    // Only the pack on show was bought; the one it replaced is still active.
    EXPECT_THAT(AllOffers().ActiveOffers(), ElementsAre("card_pack_mine"));
}

TEST_F(OfferScreens, EveryOfferFitsItsPopupAndItsCardAndTheShelfFollowsThem) {
    Start(0);
    std::vector<std::string> newestFirst;
    for (const OfferItemData& offer : Data::Configs().OfferConfig->AllOffers()) {
        AllOffers().ActivateOffer(offer.Id);
        OfferPopup::Show(offer.Id, "icon");
        Settle();
        const std::string popup = Drive::ShownScreens().back();
        // Each new text goes to the front, because the shelf lists the latest offer first.
        newestFirst.insert(newestFirst.begin(), Texts(popup, "DescriptionText").at(0));
        // A timer is shown exactly when the offer isn't permanent.
        EXPECT_EQ(Texts(popup, "TimerText").empty(), offer.AccessPermanent) << offer.Id;
        Press("BasePopup_CloseButton");
    }
    Enter();
    // Reads the cards from the object tree in their order on the shelf. A missing shelf gives an
    // empty list, which is what the end of the test expects.
    const auto shelf = [] {
        std::vector<std::string> texts;
        if (GameObject* offers = Service::UiManager().RootTransform().FindDescendant("OfferShelf"))
            for (const auto& card : offers->FindDescendant("CardRoot")->Children())
                texts.emplace_back(card->FindDescendant("DescriptionText")->RequireComponent<Label>().Text());
        return texts;
    };
    while (AllOffers().ActivatedOffersCount() > 0) {
        EXPECT_EQ(shelf(), newestFirst);
        // The last active offer is the newest, so it matches the front of the list: after A, B and
        // C the texts are C, B, A, and C goes first.
        AllOffers().DeactivateOffer(AllOffers().ActiveOffers().back());
        newestFirst.erase(newestFirst.begin());
        Settle();
    }
    EXPECT_THAT(shelf(), IsEmpty());
}

TEST_F(OfferScreens, TheViewsThatNoTemplateUsesDrawTheirOffers) {
    // Provides just the elements that these views look up by name, since no existing template
    // holds them.
    SetAsset("Prefabs/Views.json", R"({"children": [
        {"name": "Icon", "Image": {}}, {"name": "Title", "Label": {}}, {"name": "Description", "Label": {}},
        {"name": "TextCount", "Label": {}}, {"name": "PurpleBackground"}, {"name": "GreenBackground"},
        {"name": "PurpleTimerBackground"}, {"name": "GreenTimerBackground"}]})");
    Start(0);
    Panel& panel = Panel::Of(Template::Require("Prefabs/Views").Instantiate(&Service::UiManager().RootTransform()));
    const OfferConfig& config = *Data::Configs().OfferConfig;

    // All views are attached to the same panel and may write to the same elements, so each result
    // is checked before the next view is set up.
    PanelController::Attach<ChestMainRewardAppearance>(panel)->Setup(*config.GetDataById("daily_pack"));
    EXPECT_EQ(panel.Bind<LabelBind>("Title").Text(), "Royal Chest");
    PanelController::Attach<NoAdsMainAppearance>(panel)->Setup(*config.GetDataById("no_ads"));
    EXPECT_EQ(panel.Bind<LabelBind>("Description").Text(), "No more ad breaks.");
    // An offer built by hand with crystals as its only reward, so the count can only come from
    // there.
    OfferItemData crystals;
    crystals.Rewards.emplace_back(std::make_unique<CrystalsOfferReward>())->Amount = 70;
    PanelController::Attach<CrystalsMainRewardAppearance>(panel)->Setup(crystals);
    EXPECT_EQ(panel.Bind<LabelBind>("TextCount").Text(), "70");
    PanelController::Attach<OfferBackgroundAppearance>(panel)->Setup(*config.GetDataById("no_ads"));
    for (const std::string name : {"PurpleBackground", "GreenBackground", "PurpleTimerBackground"})
        EXPECT_EQ(panel.Element(name)->IsActiveSelf(), name == "PurpleBackground") << name;
}

} // namespace
} // namespace Quillmere
