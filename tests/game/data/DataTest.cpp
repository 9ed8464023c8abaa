#include "game/data/Data.h"

#include "engine/core/Json.h"
#include "engine/ecs/World.h"
#include "engine/storage/Storage.h"
#include "game/components/RewardComponents.h"
#include "game/config/CardsConfig.h"
#include "game/config/OfferConfig.h"
#include "game/config/PerksConfig.h"
#include "game/config/PortalConfig.h"
#include "game/data/Commands.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/services/TimestampService.h"
#include "publisher/local/LocalSdk.h"
#include "support/RuntimeTest.h"

#include <climits>

namespace Quillmere {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::int64_t Now = 1'800'000'000'000;
constexpr auto Increase = CurrencyActionType::Increase;
constexpr auto Decrease = CurrencyActionType::Decrease;

// The player's data on a few small configurations, with the services that it reports to but without a battle.
class DataTest : public testing::Test {
protected:
    // Starts the application, or quits it and starts it again.
    void Start() {
        if (_runtime)
            _runtime->Quit();
        _runtime.emplace(Environment{.AssetFolders = {ProgramFolder() / "assets"},
                                     .Machine = {.DataFolder = _folder.Path()},
                                     .Clock = [] { return Now; },
                                     .LogSink = Errors.Sink()});
        Data::Create();
        LoadConfigs();
        Data::Meta().Cards.Setup();
        Data::Meta().Offers.Setup();
        Service::Create();
        Service::Register<TimestampService>();
        Service::Register<GlobalEventDispatcher>();
        Service::Register<AnalyticsService>();
        Data::Battle().StartNewBattle();
    }

    void StartWith(std::string_view preferences) {
        WriteFile(_folder.Path() / "preferences.json", preferences);
        Start();
    }

    static std::string Stored(std::string_view key) { return Storage::Current().Prefs().GetString(key); }

    template <class GlobalEvent>
    void Collect(std::vector<GlobalEvent>& events) {
        Service::GlobalEvent().AddListener<GlobalEvent>(
            {Listener, [&events](const GlobalEvent& event) { events.push_back(event); }});
    }

    Testing::ErrorLog Errors;
    Scope Listener;

private:
    static void LoadConfigs() {
        const auto json = [](std::string_view text) { return Json::Parse(text, "test"); };
        Configs& configs = Data::Configs();
        configs.CardsConfig.Set(CardsConfig(json(R"({"CardInfos": [{"Id": "house", "RarityType": 1},
            {"Id": "card_warrior_price_reduce_frontier", "CardLevels": [{"Level": 1, "ParametrValue": 3}]}]})")));
        configs.OfferConfig.Set(OfferConfig(json(R"({"Items": [{"Id": "no_ads", "AccessTime": 2000000000},
            {"Id": "pack", "AccessTime": 60, "AvaiableCount": 2}]})")));
        configs.PerksConfig.Set(PerksConfig(json(R"([{"Id": "income", "Type": "IncomeBoost", "Value": 1.5},
            {"Id": "discount", "Type": "WarriorDiscount", "Value": 2}])")));
        configs.PortalConfig.Set(PortalConfig(json(
            R"({"RewardsByLevels": [{"StartLevel": 1, "RewardsGroups": [{"GroupId": "a"}, {"GroupId": "b"}]}]})")));
    }

    Engine::TemporaryFolder _folder;
    std::optional<Runtime> _runtime;
};

TEST_F(DataTest, ValuesSurviveARestartInTheirEncodings) {
    Start();
    EXPECT_THAT(Data::Meta().CompletedTutorials.Value(), ElementsAre(""));
    Data::Meta().CompletedTutorials.Add("first");
    Data::Meta().CompletedTutorials.Add("second");
    Data::Meta().CompletedTutorials.Remove("first");
    Data::Meta().HammersCount.Set(1e20);
    Data::Meta().BankTimer.ResetTimer();
    Data::Meta().BankTimer.UpdateTimer(0.25f);
    Data::Settings().MusicEnabled.Set(false);

    Start();
    EXPECT_EQ(Stored("Meta.CompetedTutorials"), ",second");
    EXPECT_EQ(Stored("Meta.HammersCount"), "1E+20");
    EXPECT_THAT(Data::Meta().CompletedTutorials.Value(), ElementsAre("", "second"));
    EXPECT_EQ(Data::Meta().HammersCount.Value().Value(), 1e20);
    EXPECT_EQ(Data::Meta().BankTimer.CurrentBankTime.Value(), 0.25f);
    EXPECT_FALSE(Data::Meta().BankTimer.IsBankReadyToAddFreeChest());
    EXPECT_FALSE(Data::Settings().MusicEnabled.Value());
}

TEST_F(DataTest, OddStoredValuesReadAsSomethingHarmless) {
    StartWith(R"({"Settings.SoundEnabled": 2, "Meta.HammersCount": "lots", "Meta.CurrentLevel": "3",
                  "Battle.LimitedPortalPoolAds": "b,,gone,a"})");
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("Meta.CurrentLevel"), HasSubstr("lots")));
    EXPECT_FALSE(Data::Settings().SoundEnabled.Value());
    EXPECT_EQ(Data::Meta().HammersCount.Value().Value(), 0);
    EXPECT_EQ(Data::Meta().CurrentLevel.Value(), 1);

    PlayerPrefsPortalPool& pool = Data::Battle().LimitedPortalPoolAds;
    pool.Add(*pool.Value().front());
    pool.RemoveAt(0);
    EXPECT_EQ(Stored("Battle.LimitedPortalPoolAds"), "a,b");
}

TEST_F(DataTest, ObservableReportsOnlyRealChangesAndHasTheNewValueByThen) {
    Observable<LargeNumber> gold(5);
    std::vector<double> seen;
    gold.Changed += {Listener, [&](LargeNumber old, LargeNumber now) {
                         seen.insert(seen.end(), {old.Value(), now.Value(), gold.Value().Value()});
                     }};
    gold.Set(5);
    gold.Set(7);
    EXPECT_THAT(seen, ElementsAre(5, 7, 7));
}

TEST_F(DataTest, NewBattleForgetsTheLastOneAndLiftsTheButtonLock) {
    Start();
    Battle& battle = Data::Battle();
    battle.Empty.MoneyCount.Set(9);
    battle.PerkContainer.AddPerk("income");
    battle.UiButtons = {.UiButtonsDisabled = true, .UiButtonsExcludedFromDisable = {"Buy"}};
    EXPECT_TRUE(battle.UiButtons.Allows("Buy"));
    EXPECT_FALSE(battle.UiButtons.Allows("Bank"));

    battle.StartNewBattle();
    EXPECT_TRUE(battle.UiButtons.Allows("Bank"));
    EXPECT_EQ(battle.Empty.MoneyCount.Value().Value(), 0);
    EXPECT_THAT(battle.PerkContainer.ActivePerks(), IsEmpty());
}

TEST_F(DataTest, CardsAreGainedUpgradedAndStored) {
    Start();
    std::vector<ItemUpgradeEvent> upgrades;
    Collect(upgrades);
    AddCardCommand("house", 7, "chest", Publisher::SourceType::Free).Execute();
    IncreaseCardLevelCommand(*Data::Configs().CardsConfig->GetCardInfoById("house"), 5).Execute();
    IncreaseCardLevelCommand(Data::Configs().CardsConfig->AllCards().back(), 0).Execute();

    ASSERT_THAT(upgrades, SizeIs(2));
    EXPECT_EQ(std::tie(upgrades[0].PrevLevel, upgrades[0].NewLevel, upgrades[0].Price, upgrades[0].Rarity),
              std::tuple(1, 2, 5.0, "Rare"));
    EXPECT_EQ(upgrades[0].UpdateTime, 0);
    EXPECT_EQ(upgrades[1].UpdateTime, INT_MAX);

    Start();
    const CardsMeta& cards = Data::Meta().Cards;
    EXPECT_EQ(Stored("Meta.BuildingsUnlockState"), "house:1;card_warrior_price_reduce_frontier:0;tower:0;");
    EXPECT_TRUE(cards.IsCardUnlocked("house"));
    EXPECT_EQ(cards.GetCardLevel("house").Value(), 2);
    EXPECT_EQ(cards.GetCardsCount("house"), 2);
    EXPECT_EQ(cards.GetLastUpdateTime("house"), Now);
}

TEST_F(DataTest, DamagedAndUnknownEntriesAreSkipped) {
    StartWith(
        R"({"Meta.BuildingsGlobalLevels": "junk;tower:x;;house:4;retired:9;", "Meta.CardsUpdateTime": "retired:5;",
                  "Meta.ActiveOffers": "gone;pack;pack;", "Meta.ActiveOffersTimers": "pack:99999999999;",
                  "Meta.OfferUsesCount": "gone:1;pack:3;"})");
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("junk"), HasSubstr("tower:x"), HasSubstr("retired"),
                                           HasSubstr("gone"), HasSubstr("99999999999"), HasSubstr("gone")));
    Meta& meta = Data::Meta();
    EXPECT_THAT(meta.Offers.ActiveOffers(), ElementsAre("pack"));
    EXPECT_EQ(meta.Offers.GetOfferUsesCount("pack"), 3);
    meta.Cards.IncreaseCardLevel("house");
    EXPECT_THAT(Stored("Meta.BuildingsGlobalLevels"), AllOf(HasSubstr("house:5;"), HasSubstr("tower:1;retired:9;")));

    meta.Cards.UnlockCard("nothing");
    meta.Offers.ActivateOffer("nothing");
    Data::Battle().PerkContainer.AddPerk("nothing");
    AddCardCommand("nothing", 1, "chest", Publisher::SourceType::Free).Execute();
    EXPECT_EQ(meta.Cards.GetCardLevel("nothing").Value(), 1);
    EXPECT_THAT(Errors.Take(), SizeIs(5));
}

TEST_F(DataTest, OfferGoesFromTheQueueToItsLastTaking) {
    Start();
    Data::Meta().Offers.AddOfferToWaitingQueue("pack");
    Data::Meta().Offers.AddOfferToWaitingQueue("pack");
    EXPECT_EQ(Stored("Meta.OffersWaitingInQueue"), "pack;");
    Data::Meta().Offers.ActivateOffer(Data::Meta().Offers.OffersAwaiting().front());
    Data::Meta().Offers.ActivateOffer("no_ads");
    Data::Meta().Offers.TryDeactivateOffer("pack");

    Start();
    Offers& offers = Data::Meta().Offers;
    EXPECT_EQ(Stored("Meta.ActiveOffersTimers"), "pack:1800000060;no_ads:2147483647;");
    EXPECT_THAT(offers.OffersAwaiting(), IsEmpty());
    EXPECT_EQ(offers.ActivatedOffersCount(), 1);
    EXPECT_EQ(offers.GetOfferLastShownTime("pack").Value(), 1);

    std::vector<std::string> events;
    offers.Deactivated += {Listener, [&](const std::string& id) { events.push_back("ended " + id); }};
    offers.Used += {Listener, [&](const std::string& id) { events.push_back("used " + id); }};
    offers.TryDeactivateOffer("pack");
    offers.DeactivateOffer("pack");
    EXPECT_THAT(events, ElementsAre("ended pack", "used pack"));
    EXPECT_EQ(offers.ActivatedOffersCount(), 0);
    EXPECT_EQ(offers.GetOfferTimerValue("pack"), 0);
    EXPECT_EQ(Stored("Meta.OfferUsesCount"), "no_ads:0;pack:1;");
    EXPECT_EQ(Stored("Meta.LastShownOffersTime"), "no_ads:1;pack:1800000000000;");
}

TEST_F(DataTest, PerksMultiplyAndTheirCardCountsOncePerDiscount) {
    Start();
    PerkContainer& perks = Data::Battle().PerkContainer;
    EXPECT_EQ(perks.GetValue(PerkType::IncomeBoost), 1);
    for (const char* id : {"discount", "income", "discount"})
        perks.AddPerk(id);
    EXPECT_EQ(perks.GetValue(PerkType::WarriorDiscount), 4);

    Data::Meta().Cards.UnlockCard(PerkCards::CardWarriorPriceReduceFrontier);
    EXPECT_EQ(perks.GetValue(PerkType::WarriorDiscount), 36);
    EXPECT_EQ(perks.GetValue(PerkType::IncomeBoost), 1.5);
}

TEST_F(DataTest, CurrencyCommandsReportTheBalanceBeforeAndAskForASave) {
    StartWith(R"({"Meta.CrystalsCount": 25})");
    std::vector<GoldIncomeEvent> gold;
    std::vector<SoftChangedEvent> hammers;
    std::vector<HardChangedEvent> crystals;
    Collect(gold);
    Collect(hammers);
    Collect(crystals);
    const auto askedForSave = [] { return std::exchange(Data::Battle().Empty.NeedSave, false); };

    AddGoldCommand(3).Execute();
    EXPECT_TRUE(askedForSave());
    EXPECT_EQ(gold.at(0).Reason, "cell");
    EXPECT_EQ(Data::Battle().Empty.MoneyCount.Value().Value(), 3);

    SoftChangeCommand(40, "bank", Increase).Execute();
    SoftChangeCommand(50, "card", Decrease).Execute();
    EXPECT_TRUE(askedForSave());
    EXPECT_EQ(hammers.at(1).Total.Value(), 40);
    EXPECT_EQ(Stored("Meta.HammersCount"), "-10");

    EXPECT_TRUE(Data::Meta().Crystals.TrySpendCrystals(10, "bank", BankOpenReason::NotEnoughCrystals));
    HardChangeCommand(INT_MAX, "bank", Increase).Execute();
    EXPECT_TRUE(askedForSave());
    EXPECT_EQ(crystals.at(0).Total, 25);
    EXPECT_EQ(crystals.at(1).Total, 15);
    EXPECT_EQ(Data::Meta().Crystals.CrystalsCount.Value(), INT_MAX);
}

TEST_F(DataTest, TimeSkipBecomesARequestAndIsReportedInSeconds) {
    Start();
    World world;
    Data::Battle().Empty.World = &world;
    std::string reported;
    Context::Get<Publisher::LocalSdk>().Called +=
        {Listener, [&](const Publisher::SdkCall& call) { reported = call.Arguments; }};

    ActivateTimeSkipperCommand(60, "bank", Publisher::SourceType::HardCurrency).Execute();
    EXPECT_EQ(world.GetFirst<TimeSkipperComponent>().Minutes, 60);
    EXPECT_THAT(reported, HasSubstr("timeskip_3600"));
}

} // namespace
} // namespace Quillmere
