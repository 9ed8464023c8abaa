/*
 * Exercises the player's stored data, from the preference entries on disk up to the commands that
 * change them. Each fixture-based scenario starts a runtime on a temporary folder with a fixed
 * clock and small configurations, changes values through Data or a command, and then checks the
 * value in memory, the raw stored text, or the events sent out. Calling Start again quits the
 * runtime and reads the same folder back, which is how persistence is shown. StartWith instead
 * plants a hand-written preferences file first. Logged errors go to a shared log, so a scenario
 * can also check which bad entries were reported.
 */
#include "game/data/Data.h"

#include "engine/core/Json.h"
#include "engine/core/Text.h"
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

// Milliseconds. Offer timers are kept in seconds, so they count from 1800000000, while last-shown
// and card update times hold this number as it is.
constexpr std::int64_t Now = 1'800'000'000'000;
constexpr auto Increase = CurrencyActionType::Increase;
constexpr auto Decrease = CurrencyActionType::Decrease;

// The player's data on a few small configurations, with the services that it reports to but without a battle.
class DataTest : public testing::Test {
protected:
    // Starts the application, or quits it and starts it again.
    void Start() {
        // Quitting comes before emplace, which destroys the old runtime and builds the new one on
        // the same folder. What the last run stored is therefore what the next one reads.
        if (_runtime)
            _runtime->Quit();
        _runtime.emplace(Environment{.AssetFolders = {ProgramFolder() / "assets"},
                                     .Machine = {.DataFolder = _folder.Path()},
                                     .Clock = [] { return Now; },
                                     .LogSink = Errors.Sink()});
        // The order matters: LoadConfigs writes into Data::Configs(), so the data must exist
        // first, and the card and offer setup comes once the configurations are filled.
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

    // Quits first, so that nothing left of the last run is written over these preferences.
    void StartWith(std::string_view preferences) {
        if (_runtime)
            _runtime->Quit();
        // Leaves the optional empty, so that Start does not quit a second time after the file has
        // been written.
        _runtime.reset();
        WriteFile(_folder.Path() / "preferences.json", preferences);
        Start();
    }

    // Reads the raw text in the store and not the value object, so a check on it covers the
    // encoding that ends up in the player's file.
    static std::string Stored(std::string_view key) { return Storage::Current().Prefs().GetString(key); }

    // Subscribes through the dispatcher that Start registers, so call it after Start and again
    // after a restart. The vector is captured by reference and must outlive the events sent to it.
    template <class GlobalEvent>
    void Collect(std::vector<GlobalEvent>& events) {
        Service::GlobalEvent().AddListener<GlobalEvent>(
            {Listener, [&events](const GlobalEvent& event) { events.push_back(event); }});
    }

    // Declared before the runtime and so destroyed after it, because the runtime logs into this
    // sink until its end.
    Testing::ErrorLog Errors;
    Scope Listener;

private:
    // Holds the few ids that the scenarios rely on. An id absent here, such as "gone" or
    // "nothing", serves as the unknown one.
    static void LoadConfigs() {
        const auto json = [](std::string_view text) { return Json::Parse(text, "test"); };
        Configs& configs = Data::Configs();
        configs.CardsConfig.Set(CardsConfig(json(R"({"CardInfos": [{"Id": "house", "RarityType": 1},
            {"Id": "card_warrior_price_reduce_frontier", "CardLevels": [{"Level": 1, "ParametrValue": 3}]}]})")));
        // The access times are in seconds. The one for no_ads is large enough that adding it to
        // the current time passes the range of an int, while pack gets a short time and two uses.
        configs.OfferConfig.Set(OfferConfig(json(R"({"Items": [{"Id": "no_ads", "AccessTime": 2000000000},
            {"Id": "pack", "AccessTime": 60, "AvaiableCount": 2}]})")));
        configs.PerksConfig.Set(PerksConfig(json(R"([{"Id": "income", "Type": "IncomeBoost", "Value": 1.5},
            {"Id": "discount", "Type": "WarriorDiscount", "Value": 2}])")));
        // Groups a and b are the ids that a stored portal pool can name here; others are dropped
        // when the pool is read.
        configs.PortalConfig.Set(PortalConfig(json(
            R"({"RewardsByLevels": [{"StartLevel": 1, "RewardsGroups": [{"GroupId": "a"}, {"GroupId": "b"}]}]})")));
    }

    // Comes before the runtime, so the folder is still there while the runtime is being destroyed.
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
    // ResetTimer puts the current time at zero and the update adds 0.25 to it. A float holds 0.25
    // exactly, so the comparison after the restart can be an exact one.
    Data::Meta().BankTimer.UpdateTimer(0.25f);
    Data::Settings().MusicEnabled.Set(false);

    Start();
    // The list begins with one blank item. Adding two names and removing "first" leaves the blank
    // and "second", which join to a text with a leading comma.
    EXPECT_EQ(Stored("Meta.CompetedTutorials"), ",second");
    EXPECT_EQ(Stored("Meta.HammersCount"), "1E+20");
    EXPECT_THAT(Data::Meta().CompletedTutorials.Value(), ElementsAre("", "second"));
    EXPECT_EQ(Data::Meta().HammersCount.Value().Value(), 1e20);
    EXPECT_EQ(Data::Meta().BankTimer.CurrentBankTime.Value(), 0.25f);
    EXPECT_FALSE(Data::Meta().BankTimer.IsBankReadyToAddFreeChest());
    EXPECT_FALSE(Data::Settings().MusicEnabled.Value());
}

// Covers the shortcut in Set: the new value is compared with the one in memory, not with the
// store, and an equal one leaves the store alone.
TEST_F(DataTest, SettingTheValueAlreadyHeldWritesNothing) {
    Start();
    Preferences& store = Storage::Current().Prefs();
    // The entry is changed behind the value's back, so that a write would show.
    for (const float held : {0.5f, std::numeric_limits<float>::quiet_NaN()}) {
        // NaN is unequal to itself, so a plain comparison would see a change each time and write
        // again. Set has to treat NaN over NaN as no change, just like 0.5 over 0.5.
        PlayerPrefsFloat value("Test.Float", 0);
        value.Set(held);
        store.SetFloat("Test.Float", 5);
        value.Set(held);
        EXPECT_EQ(store.GetFloat("Test.Float"), 5) << held;
    }
    // No entry exists yet, so the value holds its default of 3. Setting 3 counts as no change even
    // though the store says 5 by then.
    PlayerPrefsInt whole("Test.Int", 3);
    store.SetInt("Test.Int", 5);
    whole.Set(3);
    EXPECT_EQ(store.GetInt("Test.Int"), 5);
}

// A stored preference: its key, the field as it reads without an entry, a stored entry of another value, and the field
// as it reads that entry.
struct StoredPreference {
    std::string_view Key;
    std::string_view Default;
    // JSON source text, pasted into the file as it stands. Strings therefore carry their own
    // quotes, as in "a,b", while numbers go without.
    std::string_view Stored;
    // Can differ from the entry: the list "house:4;" reads as 4 when asked for the level of house.
    std::string_view Read;
    // A function and not a value, because the table is built before any Data exists and each Start
    // creates the data anew. The field is looked up at the moment of the call.
    std::string (*Field)();
};

// Brings a field to the form used in the table. The bool case is needed because fmt would print
// true or false where the table has 1 or 0. A LargeNumber is printed as a double, so the stored
// 1E+20 reads back as 1e+20.
template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "1" : "0";
    else if constexpr (std::is_same_v<T, LargeNumber>)
        return fmt::format("{}", value.Value());
    else if constexpr (std::is_same_v<T, std::vector<std::string>>)
        return Join(value, ",");
    else
        return fmt::format("{}", value);
}

// A pool holds pointers to configured groups, so it is compared by the ids of those groups in
// their order.
std::string PoolText(const PlayerPrefsPortalPool& pool) {
    std::vector<std::string> ids;
    for (const PortalRewardsGroup* group : pool.Value())
        ids.push_back(group->GroupId);
    return Join(ids, ",");
}

// The unary plus turns the lambda, which captures nothing, into the plain function pointer that
// the Field member takes.
#define FIELD(expression) (+[] { return TextOf(expression); })

// Players' files hold these keys, so each of them stays as it was first shipped, with its default.
const StoredPreference StoredPreferences[] = {
    {"Player.Score", "0", "7", "7", FIELD(Data::Player().Score.Value())},
    {"Settings.IsPremium", "0", "1", "1", FIELD(Data::Settings().IsPremium.Value())},
    {"Settings.MusicEnabled", "1", "0", "0", FIELD(Data::Settings().MusicEnabled.Value())},
    {"Settings.IsMusicInited", "0", "1", "1", FIELD(Data::Settings().IsMusicInited.Value())},
    {"Settings.SoundEnabled", "1", "0", "0", FIELD(Data::Settings().SoundEnabled.Value())},
    {"Settings.IsSoundInited", "0", "1", "1", FIELD(Data::Settings().IsSoundInited.Value())},
    {"Settings.VibrationEnabled", "1", "0", "0", FIELD(Data::Settings().VibrationEnabled.Value())},
    {"Settings.IsVibrationInited", "0", "1", "1", FIELD(Data::Settings().IsVibrationInited.Value())},
    {"Settings.FPS60Enabled", "1", "0", "0", FIELD(Data::Settings().FPS60Enabled.Value())},
    {"Settings.IsFPS60Inited", "0", "1", "1", FIELD(Data::Settings().IsFPS60Inited.Value())},
    {"Settings.FpsCounterEnabled", "0", "1", "1", FIELD(Data::Settings().FpsCounterEnabled.Value())},
    {"Meta.CurrentLevel", "1", "7", "7", FIELD(Data::Meta().CurrentLevel.Value())},
    {"Meta.LastPlayedLevel", "0", "6", "6", FIELD(Data::Meta().LastPlayedLevel.Value())},
    {"Meta.CurrentLevelIndx", "0", "5", "5", FIELD(Data::Meta().CurrentLevelIndx.Value())},
    {"Meta.LevelsCount", "-1", "9", "9", FIELD(Data::Meta().LevelCount.Value())},
    {"Meta.GateNumber", "1", "4", "4", FIELD(Data::Meta().GateNumber.Value())},
    {"Meta.NextLevelNumber", "0", "8", "8", FIELD(Data::Meta().NextLevelIndx.Value())},
    {"Meta.CompetedTutorials", "", R"("a,b")", "a,b", FIELD(Data::Meta().CompletedTutorials.Value())},
    {"Meta.IsRatePopupShown", "0", "1", "1", FIELD(Data::Meta().IsRatePopupShown.Value())},
    {"Meta.CurrentLevelPrefab", "", R"("Level_2")", "Level_2", FIELD(Data::Meta().CurrentLevelPrefab.Value())},
    {"Meta.CurrentLevelVersion", "1", "3", "3", FIELD(Data::Meta().CurrentLevelVersion.Value())},
    {"Meta.ReadyChestInBank", "1", "2", "2", FIELD(Data::Meta().ReadyChestInBank.Value())},
    {"Meta.InterstitialNumber", "0", "11", "11", FIELD(Data::Meta().InterstitialNumber.Value())},
    {"Meta.DoubleIncomeActiveUntil", "0", "1700000000", "1700000000",
     FIELD(Data::Meta().DoubleIncomeActiveUntil.Value())},
    {"Meta.LastWarriorButtonUpdateTime", "0", "1700000001", "1700000001",
     FIELD(Data::Meta().LastWarriorButtonUpdateTime.Value())},
    {"Meta.ActiveTimeskipper", "-1", "60", "60", FIELD(Data::Meta().TimeSkipperTimeToActivate.Value())},
    {"Meta.PortalLevelStartFreeBoxCountLeft", "0", "3", "3",
     FIELD(Data::Meta().PortalLevelStartFreeBoxCountLeft.Value())},
    {"Meta.HammersCount", "0", R"("1E+20")", "1e+20", FIELD(Data::Meta().HammersCount.Value())},
    {"Meta.CrystalsCount", "0", "25", "25", FIELD(Data::Meta().Crystals.CrystalsCount.Value())},
    {"Meta.CurrentBankTime", "-1", "0.5", "0.5", FIELD(Data::Meta().BankTimer.CurrentBankTime.Value())},
    {"Meta.TargetTimerTime", "-1", "14400", "14400", FIELD(Data::Meta().BankTimer.TargetTimerTime.Value())},
    {"Meta.BankChestRewardShown", "0", "1", "1", FIELD(Data::Meta().BankTimer.RewardShown.Value())},
    {"Meta.BuildingsUnlockState", "0", R"("house:1;")", "1", FIELD(Data::Meta().Cards.IsCardUnlocked("house"))},
    {"Meta.BuildingsGlobalLevels", "1", R"("house:4;")", "4", FIELD(Data::Meta().Cards.GetCardLevel("house").Value())},
    {"Meta.BuildingsCardsCount", "0", R"("house:9;")", "9", FIELD(Data::Meta().Cards.GetCardsCount("house"))},
    {"Meta.CardsUpdateTime", "0", R"("house:123;")", "123", FIELD(Data::Meta().Cards.GetLastUpdateTime("house"))},
    {"Meta.ActiveOffers", "0", R"("pack;")", "1", FIELD(Data::Meta().Offers.IsOfferActive("pack"))},
    {"Meta.ActiveOffersTimers", "0", R"("pack:99;")", "99", FIELD(Data::Meta().Offers.GetOfferTimerValue("pack"))},
    {"Meta.OffersWaitingInQueue", "", R"("no_ads;")", "no_ads", FIELD(Data::Meta().Offers.OffersAwaiting())},
    {"Meta.LastShownOffersTime", "1", R"("pack:77;")", "77",
     FIELD(Data::Meta().Offers.GetOfferLastShownTime("pack").Value())},
    {"Meta.OfferUsesCount", "0", R"("pack:3;")", "3", FIELD(Data::Meta().Offers.GetOfferUsesCount("pack"))},
    {"Meta.FortuneWheel.FreeSpinBlockedUntilTimestampSeconds", "0", "1700000002", "1700000002",
     FIELD(Data::Meta().FortuneWheel.FreeSpinBlockedUntilTimestampSeconds.Value())},
    {"Meta.FortuneWheel.AvailableSpinsCount", "-1", "5", "5",
     FIELD(Data::Meta().FortuneWheel.AvailableSpinsCount.Value())},
    {"Meta.FortuneWheel.NextSpinAtTimestampSeconds", "0", "1700000003", "1700000003",
     FIELD(Data::Meta().FortuneWheel.NextSpinAtTimestampSeconds.Value())},
    {"Meta.FortuneWheel.SlotIndexToGive", "-1", "2", "2", FIELD(Data::Meta().FortuneWheel.SlotIndexToGive.Value())},
    {"Meta.FortuneWheel.IsSlotIndexToGiveFree", "0", "1", "1",
     FIELD(Data::Meta().FortuneWheel.IsSlotIndexToGiveFree.Value())},
    {"Meta.Analytics.LastLevelStartedNumber", "0", "6", "6",
     FIELD(Data::Meta().Analytics.LastLevelStartedNumber.Value())},
    {"Battle.LastPortalPoolUpdate", "0", "1700000004", "1700000004",
     FIELD(Data::Battle().LastPortalPoolUpdate.Value())},
    {"Battle.GoldIncomeAnalyticsData", "", R"("cell:5,")", "cell:5,",
     FIELD(Data::Battle().GoldIncomeAnalyticsData.Value())},
    {"Battle.LimitedPortalPoolAds", "", R"("b,a")", "b,a",
     +[] { return PoolText(Data::Battle().LimitedPortalPoolAds); }},
    {"Battle.LimitedPortalPoolNoAds", "", R"("a")", "a",
     +[] { return PoolText(Data::Battle().LimitedPortalPoolNoAds); }},
    {"Battle.AwaitingOfflineIncome", "", R"("12")", "12", FIELD(Data::Battle().AwaitingOfflineIncome.Value())},
    {"DebugData.DebugLevelIndex", "-1", "3", "3", FIELD(Data::Debug().DebugLevelIndex.Value())},
    {"DebugData.DisableTutorial", "0", "1", "1", FIELD(Data::Debug().DisableTutorial.Value())},
    {"DebugData.AutoCollect", "0", "1", "1", FIELD(Data::Debug().AutoCollect.Value())},
    {"DebugData.IncomeUI", "0", "1", "1", FIELD(Data::Debug().IncomeUI.Value())},
    {"DebugData.KillImmidiately", "0", "1", "1", FIELD(Data::Debug().KillImmidiately.Value())},
};

#undef FIELD

// Runs the table twice: first against an empty folder for the defaults, then against one file
// holding all the entries at once. The defaults must be checked first, since the file replaces the
// empty store.
TEST_F(DataTest, EveryValueIsReadFromItsOwnKeyWithItsDefault) {
    Start();
    for (const StoredPreference& preference : StoredPreferences)
        EXPECT_EQ(preference.Field(), preference.Default) << "a fresh install's " << preference.Key;

    std::vector<std::string> entries;
    // Yields one JSON member for each row, for example "Meta.GateNumber": 4. The members are
    // joined and wrapped in braces below.
    for (const StoredPreference& preference : StoredPreferences)
        entries.push_back(fmt::format(R"("{}": {})", preference.Key, preference.Stored));
    StartWith("{" + Join(entries, ", ") + "}");
    for (const StoredPreference& preference : StoredPreferences)
        EXPECT_EQ(preference.Field(), preference.Read) << preference.Key;
}

TEST_F(DataTest, OddStoredValuesReadAsSomethingHarmless) {
    StartWith(R"({"Settings.SoundEnabled": 2, "Meta.HammersCount": "lots", "Meta.CurrentLevel": "3",
                  "Battle.LimitedPortalPoolAds": "b,,gone,a"})");
    // Two of the four odd entries are reported: the text given for a whole number, and the text
    // that is no number. The 2 for a switch reads as off without a word, and so do the blank and
    // unknown pool ids vanish.
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("Meta.CurrentLevel"), HasSubstr("lots")));
    EXPECT_FALSE(Data::Settings().SoundEnabled.Value());
    EXPECT_EQ(Data::Meta().HammersCount.Value().Value(), 0);
    EXPECT_EQ(Data::Meta().CurrentLevel.Value(), 1);

    PlayerPrefsPortalPool& pool = Data::Battle().LimitedPortalPoolAds;
    // The pool was read as b,a. Adding its front gives b,a,b, since a group may appear twice, and
    // removing index 0 leaves a,b. Either change writes the pool back, this time without the
    // dropped ids.
    pool.Add(*pool.Value().front());
    pool.RemoveAt(0);
    EXPECT_EQ(Stored("Battle.LimitedPortalPoolAds"), "a,b");
}

// Needs no runtime, as an Observable stores nothing on disk.
TEST_F(DataTest, ObservableReportsOnlyRealChangesAndHasTheNewValueByThen) {
    Observable<LargeNumber> gold(5);
    std::vector<double> seen;
    gold.Changed += {Listener, [&](LargeNumber old, LargeNumber now) {
                         // Records three numbers for each call: the old value, the new one, and
                         // what the observable itself returns during the call. The last being 7
                         // shows that the value is replaced before listeners run.
                         seen.insert(seen.end(), {old.Value(), now.Value(), gold.Value().Value()});
                     }};
    gold.Set(5);
    gold.Set(7);
    EXPECT_THAT(seen, ElementsAre(5, 7, 7));
}

TEST_F(DataTest, NewBattleForgetsTheLastOneAndLiftsTheButtonLock) {
    Start();
    // The reference is used again after StartNewBattle, so that call has to reset the battle in
    // place and not swap it for another object.
    Battle& battle = Data::Battle();
    battle.Empty.MoneyCount.Set(9);
    battle.PerkContainer.AddPerk("income");
    // While the lock is on, a button is allowed if its name is in the excluded list. That is why
    // Buy passes and Bank does not.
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
    // Unlocks the house and gives it 7 copies. The upgrade below costs 5 of them, which leaves the
    // 2 checked after the restart.
    AddCardCommand("house", 7, "chest", Publisher::SourceType::Free).Execute();
    IncreaseCardLevelCommand(*Data::Configs().CardsConfig->GetCardInfoById("house"), 5).Execute();
    // Upgrades a card that was never gained, at no cost, so its last update time is still 0.
    IncreaseCardLevelCommand(Data::Configs().CardsConfig->AllCards().back(), 0).Execute();

    ASSERT_THAT(upgrades, SizeIs(2));
    EXPECT_EQ(std::tie(upgrades[0].PrevLevel, upgrades[0].NewLevel, upgrades[0].Price, upgrades[0].Rarity),
              std::tuple(1, 2, 5.0, "Rare"));
    // The time since the card's last update, in milliseconds. The house was gained at the same
    // fixed moment, hence 0. For the other card the span is 1800000000000, which does not fit an
    // int and is capped at INT_MAX.
    EXPECT_EQ(upgrades[0].UpdateTime, 0);
    EXPECT_EQ(upgrades[1].UpdateTime, INT_MAX);

    Start();
    const CardsMeta& cards = Data::Meta().Cards;
    // Locked cards are written too, with 0. The card upgraded without being gained is among them,
    // so an upgrade alone does not unlock.
    EXPECT_EQ(Stored("Meta.BuildingsUnlockState"), "house:1;card_warrior_price_reduce_frontier:0;tower:0;");
    EXPECT_TRUE(cards.IsCardUnlocked("house"));
    EXPECT_EQ(cards.GetCardLevel("house").Value(), 2);
    EXPECT_EQ(cards.GetCardsCount("house"), 2);
    EXPECT_EQ(cards.GetLastUpdateTime("house"), Now);
}

// The unlock state is matched as exact text and not parsed as a number. Forms that a parser might
// accept as one, such as 01 or +1, leave the card locked.
TEST_F(DataTest, OnlyAStoredOneUnlocksACard) {
    for (const auto& [stored, unlocked] : {std::pair{"1", true},
                                           {"0", false},
                                           {"01", false},
                                           {" 1", false},
                                           {"+1", false},
                                           {"1.0", false},
                                           {"yes", false}}) {
        SCOPED_TRACE(stored);
        // Doubled braces are how fmt writes a literal brace. The tower entry comes after the
        // varied one to show that an odd value does not spoil the rest of the list.
        StartWith(fmt::format(R"({{"Meta.BuildingsUnlockState": "house:{};tower:1;"}})", stored));
        EXPECT_EQ(Data::Meta().Cards.IsCardUnlocked("house"), unlocked);
        EXPECT_TRUE(Data::Meta().Cards.IsCardUnlocked("tower"));
    }
}

TEST_F(DataTest, DamagedAndUnknownEntriesAreSkipped) {
    StartWith(
        R"({"Meta.BuildingsGlobalLevels": "junk;tower:x;;house:4;retired:9;", "Meta.CardsUpdateTime": "retired:5;",
                  "Meta.ActiveOffers": "gone;pack;pack;", "Meta.ActiveOffersTimers": "pack:99999999999;",
                  "Meta.OfferUsesCount": "gone:1;pack:3;"})");
    // One error for each bad entry, in reading order: no colon, no number, unknown ids, and a
    // timer beyond the range of an int. The blank entry between two semicolons and the repeated
    // pack are dropped silently, and "retired" is reported once although two lists name it.
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("junk"), HasSubstr("tower:x"), HasSubstr("retired"),
                                           HasSubstr("gone"), HasSubstr("99999999999"), HasSubstr("gone")));
    Meta& meta = Data::Meta();
    EXPECT_THAT(meta.Offers.ActiveOffers(), ElementsAre("pack"));
    EXPECT_EQ(meta.Offers.GetOfferUsesCount("pack"), 3);
    meta.Cards.IncreaseCardLevel("house");
    // Raising the house from 4 to 5 rewrites the whole list. The tower's unreadable level has
    // become the default 1, while the level of the unknown id is carried along, so it is not lost
    // from the file.
    EXPECT_THAT(Stored("Meta.BuildingsGlobalLevels"), AllOf(HasSubstr("house:5;"), HasSubstr("tower:1;retired:9;")));

    meta.Cards.UnlockCard("nothing");
    meta.Offers.ActivateOffer("nothing");
    Data::Battle().PerkContainer.AddPerk("nothing");
    AddCardCommand("nothing", 1, "chest", Publisher::SourceType::Free).Execute();
    EXPECT_EQ(meta.Cards.GetCardLevel("nothing").Value(), 1);
    // One error for each of the five calls with an unknown id. They change nothing, and asking for
    // a level still answers the default 1. The earlier errors are not counted again because Take
    // has emptied the log.
    EXPECT_THAT(Errors.Take(), SizeIs(5));
}

TEST_F(DataTest, OfferGoesFromTheQueueToItsLastTaking) {
    Start();
    Data::Meta().Offers.AddOfferToWaitingQueue("pack");
    // Queueing an offer that already waits has no effect, so the stored queue names it once.
    Data::Meta().Offers.AddOfferToWaitingQueue("pack");
    EXPECT_EQ(Stored("Meta.OffersWaitingInQueue"), "pack;");
    Data::Meta().Offers.ActivateOffer(Data::Meta().Offers.OffersAwaiting().front());
    Data::Meta().Offers.ActivateOffer("no_ads");
    // Pack has two uses, so this first taking leaves it active. That has to survive the restart
    // for the next taking to be the last one.
    Data::Meta().Offers.TryDeactivateOffer("pack");

    Start();
    Offers& offers = Data::Meta().Offers;
    // For pack, 1800000000 + 60 seconds. For no_ads the sum would be 3800000000, so the timer
    // stops at the largest int.
    EXPECT_EQ(Stored("Meta.ActiveOffersTimers"), "pack:1800000060;no_ads:2147483647;");
    EXPECT_THAT(offers.OffersAwaiting(), IsEmpty());
    // The count leaves no_ads out: it has a timer as well, yet the count is 1 here and 0 once pack
    // has ended.
    EXPECT_EQ(offers.ActivatedOffersCount(), 1);
    // Still the default, because the time is noted when the offer ends and not when it starts.
    EXPECT_EQ(offers.GetOfferLastShownTime("pack").Value(), 1);

    std::vector<std::string> events;
    offers.Deactivated += {Listener, [&](const std::string& id) { events.push_back("ended " + id); }};
    offers.Used += {Listener, [&](const std::string& id) { events.push_back("used " + id); }};
    offers.TryDeactivateOffer("pack");
    // The offer has already ended by now, so the two calls together give a single pair of events
    // and the use count stays at 1.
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
    // With no active perk of a type, the product is the neutral 1, so callers can multiply by it
    // without a check.
    EXPECT_EQ(perks.GetValue(PerkType::IncomeBoost), 1);
    for (const char* id : {"discount", "income", "discount"})
        perks.AddPerk(id);
    // The same perk may be held twice and counts each time: 2 * 2. The income perk is of another
    // type and stays out.
    EXPECT_EQ(perks.GetValue(PerkType::WarriorDiscount), 4);

    Data::Meta().Cards.UnlockCard(PerkCards::CardWarriorPriceReduceFrontier);
    // The unlocked card brings its factor 3 into each discount perk: (2 * 3) * (2 * 3) = 36.
    // Applied once to the total it would give 12. Other perk types are left as they were.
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
    // Reads the flag and clears it in one step, so each later check proves a new request and not
    // one left from an earlier command.
    const auto askedForSave = [] { return std::exchange(Data::Battle().Empty.NeedSave, false); };

    AddGoldCommand(3).Execute();
    EXPECT_TRUE(askedForSave());
    EXPECT_EQ(gold.at(0).Reason, "cell");
    EXPECT_EQ(Data::Battle().Empty.MoneyCount.Value().Value(), 3);

    SoftChangeCommand(40, "bank", Increase).Execute();
    SoftChangeCommand(50, "card", Decrease).Execute();
    EXPECT_TRUE(askedForSave());
    // Total is the balance before the change: 40 when the 50 are taken. Decreasing has no floor,
    // so the stored result is -10.
    EXPECT_EQ(hammers.at(1).Total.Value(), 40);
    EXPECT_EQ(Stored("Meta.HammersCount"), "-10");

    EXPECT_TRUE(Data::Meta().Crystals.TrySpendCrystals(10, "bank", BankOpenReason::NotEnoughCrystals));
    // 25 - 10 leaves 15, and adding INT_MAX to that would overflow, so the balance is capped at
    // INT_MAX.
    HardChangeCommand(INT_MAX, "bank", Increase).Execute();
    EXPECT_TRUE(askedForSave());
    // Spending through TrySpendCrystals sends the same event as the command does, which is why the
    // first one shows 25 and the second 15.
    EXPECT_EQ(crystals.at(0).Total, 25);
    EXPECT_EQ(crystals.at(1).Total, 15);
    EXPECT_EQ(Data::Meta().Crystals.CrystalsCount.Value(), INT_MAX);
}

TEST_F(DataTest, TimeSkipBecomesARequestAndIsReportedInSeconds) {
    Start();
    World world;
    // The command puts its request into the world found here, so this must be set before it runs.
    // It is a plain pointer to a local world.
    Data::Battle().Empty.World = &world;
    std::string reported;
    Context::Get<Publisher::LocalSdk>().Called +=
        {Listener, [&](const Publisher::SdkCall& call) { reported = call.Arguments; }};

    ActivateTimeSkipperCommand(60, "bank", Publisher::SourceType::HardCurrency).Execute();
    EXPECT_EQ(world.GetFirst<TimeSkipperComponent>().Minutes, 60);
    // The request keeps the 60 minutes as given, while the report has them in seconds: 60 * 60 =
    // 3600.
    EXPECT_THAT(reported, HasSubstr("timeskip_3600"));
}

} // namespace
} // namespace Quillmere
