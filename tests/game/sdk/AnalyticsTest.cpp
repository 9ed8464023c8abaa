/*
 * Builds a small battle by hand and compares, as text, the calls that reach the recording SDK.
 * Some tests call the service's methods directly; others run the two analytics systems over frames
 * and let dispatched events, created entities and the passing clock cause the reports. TakeLines
 * makes one line of each recorded call, with the long context and inventory replaced by a word, so
 * that an expected line shows what is particular to its event.
 */
#include "engine/core/JsonWriter.h"
#include "game/components/AnalyticsComponents.h"
#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/SessionComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/CardsConfig.h"
#include "game/config/FortuneWheelConfig.h"
#include "game/config/WarriorConfig.h"
#include "game/config/WarriorShopConfig.h"
#include "game/data/Data.h"
#include "game/economy/offers/OffersService.h"
#include "game/economy/rewards/RewardData.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/sdk/analytics/AnalyticsSystem.h"
#include "game/sdk/analytics/AnalyticsUpdateSystem.h"
#include "game/sdk/analytics/ExtraData.h"
#include "game/services/GlobalEvents.h"
#include "support/BattleServicesTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// Level 3, gate 5: a stage up to the gates in row 6, and another up to row 9.
class AnalyticsTest : public Testing::BattleServicesTest {
protected:
    AnalyticsTest() {
        Data::Meta().CurrentLevel.Set(3);
        Data::Meta().GateNumber.Set(5);
        Data::Battle().GatesPos = {0, 6, 9};
        Data::Battle().ClosedGatesRow = 6;
        // Damage starts at 5 and doubles with each level, so a warrior of level 4 deals 5 * 2 * 2
        // * 2 = 40.
        Data::Configs().WarriorConfig.Set(WarriorConfig(Json::Parse(
            R"({"config": [{"Id": "warrior", "BaseDamage": 5, "DamageTime": 1, "DamageLevelMultiplier": 2}]})", "")));
        Gates = Field.Create(GatesComponent{}, PositionComponent{{6, 0}});
        Service::Register<OffersService>();
    }

    // A test that needs stored data to be there when the systems start, such as the damaged gold
    // record, has to set it before this call.
    void StartBattle() {
        Systems.Add<AnalyticsUpdateSystem>();
        Systems.Add<AnalyticsSystem>();
        Systems.Init();
    }

    Entity AddWarrior(int level, Vector2Int cell, bool onGround = true) {
        GameObject& object = GameObject::Create("Warrior");
        // A cell is {row, column}, while the object's x is the column and its z the row, hence the
        // swapped order.
        object.SetPosition({cell.y, 0, cell.x});
        return Field.Create(IdComponent{"warrior"}, LevelComponent{level}, PositionComponent{cell}, UnitTypeComponent{},
                            ShapeshifterComponent{.OnGround = onGround}, AttackerComponent{0.5f},
                            GameObjectComponent{object});
    }
    // The current level 4 and the initial level 6 differ on purpose, so that death_level and
    // spawn_level can't be mistaken for each other in a report.
    Entity AddEnemy(Vector2Int cell) {
        return Field.Create(EnemyComponent{}, IdComponent{"goblin"}, LevelComponent{4}, PositionComponent{cell},
                            InitialLevelAnalyticsComponent{6}, HealthComponent{200, 50}, DamageAnalyticsComponent{});
    }
    Entity AddBuilding(const char* id, bool owned, int level) {
        const Entity building = Field.Create(IdComponent{id}, BuildingComponent{.Owned = owned});
        Field.Get<BuildingComponent>(building).LocalLevel.Set(level);
        return building;
    }

    // Each call as one line: its name and its arguments, with the context and the inventory abridged and the
    // viewport's coordinates rounded.
    std::vector<std::string> TakeLines() {
        std::vector<std::string> lines;
        for (const Publisher::SdkCall& call : Recorded.TakeCalls()) {
            std::string& line = lines.emplace_back(call.Name);
            for (const Json& argument : Json::Parse(call.Arguments, call.Name).Items())
                line += " " + (argument.IsString() ? Abridge(argument.AsText()) : argument.Dump());
        }
        return lines;
    }
    std::string Abridge(std::string text) const {
        // The context is worked out when the lines are taken, not when the call was made. If a
        // figure in it has changed in between, the text no longer matches and stays unabridged.
        const std::string context = Analytics.GetContextJson();
        if (text == Analytics.GetInventarioData().ToString())
            return "INVENTORY";
        // The closing brace is left out of the comparison, because some reports add fields of
        // their own to the context: {...,"more":1} becomes CONTEXT,"more":1}.
        if (text.starts_with(context.substr(0, context.size() - 1)))
            return text == context ? "CONTEXT" : "CONTEXT" + text.substr(context.size() - 1);
        if (text.find("\"action_coord\"") == std::string::npos)
            return text;
        const std::string exact = Json::Parse(text, "")["action_coord"].AsText();
        std::vector<double> coordinates;
        for (const std::string& coordinate : Split(exact, ','))
            coordinates.push_back(ParseNumber<double>(coordinate).value());
        // The last occurrence is the one replaced, and every coordinate gets two decimals:
        // "0.5,0.5" becomes "0.50,0.50".
        return text.replace(text.rfind(exact), exact.size(), fmt::format("{:.2f}", fmt::join(coordinates, ",")));
    }

    AnalyticsService& Analytics = Service::AnalyticsService();
    GlobalEventDispatcher& Events = Service::GlobalEvent();
    Entity Gates;
};

TEST_F(AnalyticsTest, ContextAndInventoryDescribeTheBattle) {
    // The index counts from zero, so 1 is reported as true_lvl 2.
    Data::Meta().CurrentLevelIndx.Set(1);
    Data::Meta().HammersCount.Set(12.5);
    Data::Meta().Crystals.CrystalsCount.Set(7);
    Data::Battle().EnemyCount = 9;
    Data::Battle().Empty.ChestCount = 2;
    // JSON has no infinity, so the gold is expected as null and the context stays valid.
    Data::Battle().Empty.MoneyCount.Set(std::numeric_limits<double>::infinity());
    // Of these three enemies only the one in row 4 counts as left: row 7 lies beyond the closed
    // gates in row 6, and the third is already destroyed. The 9 in "enemies" is the stored count
    // and has nothing to do with them.
    AddEnemy({4, 0});
    AddEnemy({7, 0});
    Field.Add<DestroyedComponent>(AddEnemy({5, 0}));
    // The two houses share one inventory entry, which shows the owned one of level 2. The tower is
    // not listed there, and the context's count of 3 matches the two houses and the mill.
    Field.Add<AutomatedProduceComponent>(AddBuilding("house", true, 2));
    AddBuilding("house", false, 1);
    AddBuilding("mill", false, 3);
    Field.Add<TowerComponent>(AddBuilding("tower", true, 1));
    // Levels are grouped and sorted: 4, 1, 4 gives the levels [1,4] with the counts [1,2].
    for (const int level : {4, 1, 4})
        AddWarrior(level, {1, 1});
    Data::Meta().Cards.AddCards("house", 3);

    EXPECT_EQ(Analytics.GetContextJson(),
              R"({"area_version":"1.0","true_lvl":2,"enemies":9,"enemies_left":1,"perks":[],"hammers":12.5,)"
              R"("gold":null,"crystalls":7,"chests":2,"buildings":3,"automated":1})");
    const Json inventory = Json::Parse(Analytics.GetInventarioData().ToString(), "");
    EXPECT_EQ(inventory["buildings"].Dump(), R"({"house":{"building_level":2,"captured":true,"upgraded":true},)"
                                             R"("mill":{"building_level":3,"captured":false,"upgraded":false}})");
    EXPECT_EQ(inventory["cards"]["house"].Dump(),
              fmt::format(R"({{"card_level":1,"cards":3,"next_lvl":{},"rarity":"Common"}})",
                          Data::Configs().CardsConfig->GetCardInfoById("house")->GetLevelDataForLevel(2).CostCards));
    EXPECT_EQ(inventory["units"].Dump(), R"({"Warrior":{"levels":[1,4],"count":[1,2]}})");

    auto [commonInventory, commonContext] = Analytics.GetCommonDataForEvents();
    EXPECT_EQ(commonInventory.ToString(), Analytics.GetInventarioData().ToString());
    // The context comes back as a writer whose object is still open, so an event can add its own
    // fields before it closes the object.
    EXPECT_EQ(commonContext.Field("more", 1).EndObject().Text(),
              Analytics.GetContextJson().substr(0, Analytics.GetContextJson().size() - 1) + R"(,"more":1})");
}

TEST_F(AnalyticsTest, EachMomentHasItsOwnArguments) {
    SetRemote(R"({"FortuneWheelSpinTotalAmount": 5})");
    Data::Meta().FortuneWheel.AvailableSpinsCount.Set(2);
    using enum Publisher::SourceType;

    Analytics.SendLevelStartedEvent();
    // Milliseconds are cut to whole seconds, not rounded: 61'900 is reported as 61, and the 90'600
    // below as 90.
    Analytics.SendAreaCompletedEvent(NowMilliseconds - 61'900);
    Analytics.SendLevelReturnEvent(90'600);
    Analytics.SendBankOpenEvent(BankOpenReason::BottomMenuButton);
    Analytics.SendOfferEvent("offer_popup_show", "no_ads");
    Analytics.SendClick("ui_bank", "plus");
    // Without a screen name the colon is dropped too, leaving just "plus".
    Analytics.SendClick("", "plus");
    // A tutorial step without a name sends nothing, so the expected list has no line for this
    // call.
    Analytics.SendTutorialStepEvent("Portal", "");
    Analytics.SendOutcomeGold(1e20, 2.5, "unit", "warrior", "0.5,0.5");
    Analytics.SendItemAnalytics("house", 3, 8, 2, "chest", "card", Ads, "Rare");
    Analytics.SendItemLossAnalytics("gold", LargeNumber(1500), "portal_box", "gold", Free);
    // The skipped time is given in minutes and reported in seconds: 30 becomes timeskip_1800, and
    // the wheel's 10 below becomes timeskip_600.
    Analytics.SendTimeSkipperUsed(30, 2, 900, 4);
    // Five spins are configured and the maximum is reported as 6. This call, with true, reports
    // spin 6; the next, with false and 2 spins still available, reports 5 - 2 = 3.
    Analytics.SendFortuneWheelSpin(true, {.Type = "Gems", .Value1 = 25}, 1);
    Analytics.SendFortuneWheelSpin(false, {.Type = "TimeSkipper", .Value1 = 10}, 2);

    EXPECT_THAT(
        TakeLines(),
        ElementsAre(
            "trackLevelStarted 3 5 0 CONTEXT 0 INVENTORY", "trackTagEvent area_completed 3 5 0 61 CONTEXT INVENTORY",
            "trackTagEvent level_returned 3 5 90 CONTEXT INVENTORY", "trackTagEvent bank_open 3 2 0 CONTEXT INVENTORY",
            testing::AllOf(testing::StartsWith(R"(trackEvent offer_popup_show CONTEXT {"offer_id":"no_ads",)"),
                           HasSubstr(R"("currency":"real","price":"FREE",)")),
            "trackEvent click ui_bank:plus", "trackEvent click plus",
            R"(trackTagEvent gold_outcome 3 5 0 CONTEXT {"difference":"2.5","remain":"1E+20",)"
            R"("item_type":"unit","item_id":"warrior","action_coord":"0.50,0.50"})",
            R"(trackItem house 8 2 {"item_source":"chest","item_type":"card","item_id":"house","amount":"3",)"
            R"("item_level":2,"rarity":"Rare"})",
            R"(trackItemLoss gold 0 1 {"item_source":"portal_box","item_type":"gold","item_id":"gold",)"
            R"("amount":"1500","item_level":0,"rarity":""})",
            R"(trackTagEvent booster_used 3 5 0 CONTEXT {"booster_type":"timeskip","item_id":"timeskip_1800",)"
            R"("gold_income":900.0,"enemies_killed":4,"portal_boxes":2})",
            R"(trackEvent roulette_spin CONTEXT {"max_spins":6,"current_spin":6,"item_type":"hard",)"
            R"("item_id":"crystalls","amount":25.0,"seq":1})",
            R"(trackEvent roulette_spin CONTEXT {"max_spins":6,"current_spin":3,"item_type":"boosters",)"
            R"("item_id":"timeskip_600","amount":10.0,"seq":2})"));
}

TEST_F(AnalyticsTest, AnOfferRecordWritesWhatWasNeverSetAsNull) {
    OfferBuyExtraData offer;
    offer.Id = "starter_pack";
    offer.StartConditions = OfferExtraData::Conditions{{"level", 3}, {"no_ads_condition", true}};

    // Numbers that were never set are written as 0, whereas unset texts and nested parts are
    // written as null.
    EXPECT_EQ(offer.ToString(),
              R"({"offer_id":"starter_pack","sale_count":0.0,"access_time":0,"available":0,"popup_show":0,)"
              R"("icon_show":0,"current_offers":0,"currency":null,"price":null,"start_conditions":{"level":3,)"
              R"("no_ads_condition":true},"repeatability_conditions":null,"content":null,"source":null})");
}

TEST_F(AnalyticsTest, AnAttackIsReportedOnceAndItsKillRemembersEveryAttacker) {
    StartBattle();
    const Entity enemy = AddEnemy({4, 2});
    const Entity archer = AddWarrior(3, {2, 3}, false);
    // The archer is off the ground and shares its cell with a tower in the map of occupied cells;
    // the reports below count one archer.
    Field.GetFirst<OccupiedMapComponent>().PositionToEntityMap[{2, 3}] = {AddBuilding("tower", true, 1), archer};
    Field.Add<BaffedEntityComponent>(archer);
    const Entity first = Field.Create(AttackComponent{AddWarrior(1, {3, 2}), enemy});
    // This enemy stands in row 7, beyond the closed gates in row 6, and is reported with
    // is_prev_lvl 1; the one in row 4 gets 0.
    Field.Create(AttackComponent{AddWarrior(7, {5, 5}), AddEnemy({7, 5})});
    Frame();
    EXPECT_THAT(TakeLines(), ElementsAre(HasSubstr(R"("is_prev_lvl":0)"), HasSubstr(R"("is_prev_lvl":1)")));

    // A new attacker joins against the first enemy, which brings one further report with the
    // levels of both attackers. The other attack goes on unchanged through the whole second and is
    // not reported again.
    Field.Create(AttackComponent{archer, enemy});
    Play(1);
    EXPECT_THAT(TakeLines(),
                ElementsAre(R"(trackTagEvent enemy_attack 3 5 4 3 2 goblin {"enemy_type":"unit","archers":1,)"
                            R"("warrior_levels":"1,3","max_warrior_level":3,"level_targets":1,"level_attacked":1,)"
                            R"("area_targets":2,"area_attacked":2,"units":3,"spawn_level":6,"death_level":4,"buff":1,)"
                            R"("is_prev_lvl":0,"action_coord":"0.30,0.20"})"));

    // The first attack is gone before the enemy dies, yet its warrior of level 1 must still be
    // named in the kill. The archer appears with its new level, 4, instead of 3. The maximum of 7
    // comes from the warrior fighting the other enemy, so here it covers more than the attackers.
    Field.Destroy(first);
    Field.Get<LevelComponent>(archer).Level = 4;
    Field.Get<DamageAnalyticsComponent>(enemy).DamageSource = "warrior";
    Frame();
    Analytics.SendEnemyDieEvent(enemy);
    // 200 health against 40 twice a second.
    EXPECT_THAT(TakeLines(),
                ElementsAre(R"(trackTagEvent enemy_kill 3 4 0 1 goblin {"second_to_kill":2.0,"enemy_type":"Unit",)"
                            R"("archers":1,"death_reason":"warrior","warrior_levels":[1,4],"max_warrior_level":7,)"
                            R"("action_coord":"0.25,0.45","spawn_level":6,"death_level":4,"buff":1})"));
}

TEST_F(AnalyticsTest, GlobalEventsAndOpenedBoxesBecomeReports) {
    StartBattle();
    const Entity chest = Field.Create(ChestAnalyticsDataComponent{.Source = "goblin"}, ChestRewardComponent{"wooden"},
                                      CollectTimeAnalyticsComponent{12.9f});
    const RewardData reward{.Cards = {{"house", 2}, {"tent", 1}}, .Soft = 40, .Hammer = 7.8};
    const PortalBoxAnalyticsComponent gave{20, 0, 0, 300, 0, "gold", "gold"};
    // Only the first of these three boxes is reported: the second was never opened, and the third
    // was removed by loading a save, not by the player.
    Field.Create(gave, PortalRewardBoxComponent{.Opened = true}, DestroyedComponent{});
    Field.Create(gave, PortalRewardBoxComponent{.Opened = false}, DestroyedComponent{});
    Field.Create(gave, PortalRewardBoxComponent{.Opened = true}, DestroyedComponent{}, DestroyedFromSaveComponent{});

    // The cell is row 2 and column 7, and the column comes first in the report: "0.75,0.25".
    Events.Dispatch(UnitMovedEvent{AddWarrior(2, {2, 7}), {0, 0}, "merge"});
    // A bomb is moved like a unit, but no line is expected for it.
    Events.Dispatch(UnitMovedEvent{Field.Create(BombComponent{}), {0, 0}, "move"});
    Events.Dispatch(ChestOpenedEvent{reward, chest});
    Events.Dispatch(HardChangedEvent{50, 20, "bank", CurrencyActionType::Decrease});
    // The amount is cut to 7, and the total of 1e12 is held at 2147483647, the largest 32-bit
    // integer.
    Events.Dispatch(SoftChangedEvent{1e12, 7.8, "chest", CurrencyActionType::Increase});
    Events.Dispatch(ItemUpgradeEvent{"merge", "gold", "warrior_2", 1, 2, 10, "unit", "warrior", "Rare", "0,1", 8});
    // The unit's move was dispatched first but comes last in the list: it is sent during this
    // frame, behind the opened box, whereas the other events appear in the order of their
    // dispatch.
    Frame();

    EXPECT_THAT(
        TakeLines(),
        ElementsAre(R"(trackTagEvent open_chest 3 5 0 CONTEXT {"source":"goblin","item_id":"wooden","open_time":12,)"
                    R"("gold":40.0,"hammers":7.0,"tent":1,"house":2})",
                    "trackHardOutcome 20 50 bank CONTEXT",
                    R"(trackSoftIncome 7 2147483647 chest CONTEXT,"amount":7,"total":2147483647})",
                    R"(trackTagEvent item_upgrade 3 5 1 2 warrior_2 {"upgrade_time":8.0,"currency":"gold",)"
                    R"("upgrade_method":"merge","price":10.0,"item_type":"unit","item_id":"warrior","rarity":"Rare",)"
                    R"("action_coord":"0.00,1.00"})",
                    R"(trackTagEvent open_portal_box 3 5 20 CONTEXT {"unit":0,"unit_level":0,"gold":300.0,)"
                    R"("hammers":0.0,"item_type":"gold","item_id":"gold","open_time":0})",
                    R"(trackTagEvent unit_move 3 2 0 0 0 CONTEXT {"item_id":"warrior","action_coord":"0.75,0.25",)"
                    R"("purporse":"merge"})"));
}

TEST_F(AnalyticsTest, GoldIncomeIsSentEachMinuteAndSurvivesADamagedRecord) {
    PlayerPrefsString& stored = Data::Battle().GoldIncomeAnalyticsData;
    // A part without a colon, one whose amount is no number and an empty one are dropped. The two
    // entries for "cell" are added up, 10 + 5 = 15, and the next income is appended to what
    // remains.
    stored.Set("cell:10,broken,chest:lots,,cell:5,");
    StartBattle();

    Events.Dispatch(GoldIncomeEvent{2.5, "offline_income"});
    EXPECT_EQ(stored.Value(), "cell:15,offline_income:2.5,");
    Play(59.75f);
    EXPECT_THAT(TakeLines(), IsEmpty());
    // This completes the minute: 59.75 + 0.25 = 60. Sending the report also empties the stored
    // text.
    Play(0.25f);
    EXPECT_THAT(TakeLines(),
                ElementsAre(R"(trackTagEvent gold_income 3 5 0 CONTEXT {"cell":"15","offline_income":"2.5"})"));
    EXPECT_EQ(stored.Value(), "");

    // A minute without income sends nothing. The income after it is sent when the systems are
    // destroyed, without waiting for its minute to end.
    Play(60);
    Events.Dispatch(GoldIncomeEvent{1, "cell"});
    Systems.Destroy();
    EXPECT_THAT(TakeLines(), ElementsAre(EndsWith(R"(CONTEXT {"cell":"1"})")));
    EXPECT_EQ(stored.Value(), "");
}

TEST_F(AnalyticsTest, AStagesTimesCountPlayAndAbsenceUntilItsGatesAreClaimed) {
    Data::Configs().WarriorShopConfig.Set(WarriorShopConfig(Json::Parse(
        R"({"Levels": [{"Level": 1, "BuyCountToNextLevel": 5}, {"Level": 2, "BuyCountToNextLevel": 8}]})", "")));
    // Five purchases complete level 1 and leave one of the eight for level 2, so the report has
    // level 2 and a progress of 1 / 8 = 0.125, written as "0.13".
    Data::Battle().Empty.WarriorsBought.Set(6);
    // The doubling ends 40 seconds from now, so only 40 of the 1100 seconds counted in this test
    // may go to it.
    Data::Meta().DoubleIncomeActiveUntil.Set(static_cast<int>(NowMilliseconds / 1000) + 40);
    StartBattle();
    const Entity item = Field.Create(CollectTimeAnalyticsComponent{});
    // The component is built before the clock moves, so it carries the moment of leaving. The
    // frame of zero length adds no play time, and the entity is destroyed afterwards so that the
    // same absence isn't counted twice.
    const auto comeBack = [&](auto component, std::int64_t milliseconds) {
        const Entity entity = Field.Create(component);
        NowMilliseconds += milliseconds;
        Frame(0);
        Field.Destroy(entity);
    };

    Play(8);
    // The baffer exists for the last 2 of the 10 seconds played, which gives buffer_time 2; the
    // absences that follow don't add to it.
    Field.Create(BafferComponent{});
    Play(2);
    comeBack(GameFocusedComponent{NowMilliseconds}, 90'600);
    comeBack(GameLoadedComponent{NowMilliseconds}, 1'000'000);
    // A clock that was set back must not reduce the times. Overall that leaves 10 seconds of play
    // and absences of 90 and 1000, which makes 1100.
    comeBack(GameFocusedComponent{NowMilliseconds}, -500'000);
    Analytics.SendLevelCompleted();

    // The item counts the 10 seconds of play and the 90 out of focus, but not the 1000 seconds
    // before the load.
    EXPECT_EQ(Field.Get<CollectTimeAnalyticsComponent>(item).SecondsFromCreation, 100);
    EXPECT_THAT(TakeLines(), ElementsAre(R"(trackLevelCompleted 3 5 0 CONTEXT,"time_game":10,"time_overall":1100,)"
                                         R"("double_income_time":40,"buffer_time":2,"unit_curr_lvl":2,)"
                                         R"("unit_lvl_progress":"0.13"} 0 INVENTORY)"));

    // Defeated gates whose reward is claimed end the stage, and the next frame must set all four
    // of its times back to zero.
    Field.Set(Gates, GatesComponent{GatesUnlockStage::RewardClaimed});
    Field.Add<DefeatedComponent>(Gates);
    Frame();
    EXPECT_THAT(Field.GetFirst<LevelTimeAnalyticsComponent>(), testing::FieldsAre(0, 0, 0, 0));
}

} // namespace
} // namespace Quillmere
