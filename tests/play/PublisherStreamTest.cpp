/*
 * Plays one level by script and compares the recorded publisher calls, as text and in order, with
 * lines built from what the scenario knows. Heard empties the recording, so each expectation
 * covers just the calls since the one before, and a call that nobody expected fails the next
 * comparison. The helpers that build expected lines read Now, which therefore has to be brought up
 * to date after the action and before the line is built. Health, prices and waiting times are
 * fixed so that levels, amounts and whole seconds come out the same in each run.
 */
#include "engine/scene/Camera.h"
#include "game/components/AnalyticsComponents.h"
#include "game/components/BuildingComponents.h"
#include "support/CombatTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using Cell = Vector2Int;

// The legend names the chests of the house and the gates, and these names come back in the
// expected calls as wooden_house_chest and wooden_gates_first.
constexpr std::string_view Outpost = R"({
    "biome": "Meadow",
    "legend": {"H": {"object": "House", "fixedChest": "house_chest"}, "G": {"object": "Gates", "fixedChest": "gates_first"}},
    "map": ["+ + + G + + +",
            ". . . . . . .",
            ". . . . . + +",
            "s . . . . H +",
            ". . . . . . .",
            ". . . . . . .",
            "+ + . . . . .",
            "T + . . . . ."]})";
// Row and column, with row 0 in the bottom line of the map: the skeleton is in the fourth of eight
// lines from the top, which is row 4.
constexpr Cell Skeleton{4, 0};
constexpr Cell House{4, 5};
constexpr Cell Gates{7, 3};

// What the publisher should be told about the moment. The scenario keeps it up to date by hand.
struct Situation {
    int Level = 1;
    int EnemiesLeft = 1;
    // Ready-made JSON that goes between the brackets as it is, so the names bring their own quotes
    // and commas.
    std::string Perks;
    int Hammers = 0;
    // The same 100 that the scenario puts into MoneyCount before it starts to listen.
    int Gold = 100;
    int Chests = 0;
    int Buildings = 2;
    // Zero in the first level, where the scenario removes the AutomatedProduceComponent; the next
    // level reports 1.
    int Automated = 0;

    // The extra fields are pasted in just before the closing brace, so they must begin with a
    // comma, as in ,"amount":20,"total":0. Hammers and gold are whole numbers here and get their
    // .0 from the format. The 7 crystals are those that the test sets in the preferences.
    std::string With(std::string_view moreFields = "") const {
        return fmt::format(R"({{"area_version":"1.0","true_lvl":{},"enemies":1,"enemies_left":{},"perks":[{}],)"
                           R"("hammers":{}.0,"gold":{}.0,"crystalls":7,"chests":{},"buildings":{},"automated":{}{}}})",
                           Level, EnemiesLeft, Perks, Hammers, Gold, Chests, Buildings, Automated, moreFields);
    }
};

// One level from its first purchase to the start of the next, as the publisher hears of it.
class PublisherStream : public Testing::CombatTest {
protected:
    // Each call since the last time as one line. Of an inventory's cards, only the house's copies are kept.
    std::vector<std::string> Heard() {
        // Text arguments are added without quotes and other values as JSON, with a space before
        // each. A call trackItem with "warrior", 1 and 3 thus becomes: trackItem warrior 1 3.
        std::vector<std::string> lines;
        for (const Publisher::SdkCall& call : Game().Recorded().TakeCalls()) {
            std::string& line = lines.emplace_back(call.Name);
            for (const Json& argument : Json::Parse(call.Arguments, call.Name).Items())
                line += " " + (argument.IsString() ? Abridged(argument.AsText()) : argument.Dump());
        }
        return lines;
    }

    // The level is the warrior's. For a merge the cell is the one that the spent warrior left, not
    // the one where the two met.
    std::string Move(int level, Cell cell, std::string_view purpose) const {
        return fmt::format(R"(trackTagEvent unit_move 1 {} 0 0 0 {} {{"item_id":"warrior","action_coord":"{}",)"
                           R"("purporse":"{}"}})",
                           level, Now.With(), Centre(cell), purpose);
    }

    // The one warrior, of level 2, starts on a target of level 1.
    std::string Attack(std::string_view id, std::string_view type, Cell from) const {
        // Both target counts come from Now.EnemiesLeft, so it must still hold the number from
        // before the kill. The coordinate is that of the cell's corner, without the half cell that
        // Centre adds for moves and kills.
        return fmt::format(
            R"(trackTagEvent enemy_attack 1 1 1 2 1 {0} {{"enemy_type":"{1}","archers":0,"warrior_levels":"2",)"
            R"("max_warrior_level":2,"level_targets":{2},"level_attacked":1,"area_targets":{2},"area_attacked":1,)"
            R"("units":1,"spawn_level":1,"death_level":1,"buff":0,"is_prev_lvl":0,"action_coord":"{3}"}})",
            id, type, Now.EnemiesLeft, Viewport(from));
    }

    // The type is capitalised here, as in Unit, while Attack expects unit. The seconds are the
    // target's health divided by the warrior's 11 a second, rounded down: 20 gives 1, 30 gives 2
    // and 40 gives 3.
    static std::string Kill(std::string_view id, std::string_view type, int seconds, Cell cell) {
        return fmt::format(R"(trackTagEvent enemy_kill 1 1 0 1 {} {{"second_to_kill":{}.0,"enemy_type":"{}",)"
                           R"("archers":0,"death_reason":"warrior","warrior_levels":[2],"max_warrior_level":2,)"
                           R"("action_coord":"{}","spawn_level":1,"death_level":1,"buff":0}})",
                           id, seconds, type, Centre(cell));
    }

    // He deals 11 a second.
    void Conquer(Cell target, int health, Cell from, Cell post) {
        // The health is set before the drag, so that the length of the fight is known from its
        // first blow. The warrior must stand on the cell it is dragged from, which is why each
        // conquest in the scenario starts from the post of the one before.
        BattleWorld().Set(On<HealthComponent>(target), HealthComponent{health, health});
        DragCell(from, post);
        Await([=] { return !On<HealthComponent>(target); });
    }

    void PressInTurn(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            // A button may appear only after the press before it has taken effect, so each one is
            // awaited.
            Await([=] { return CanPress(button); });
            Press(button);
        }
    }

    static std::string Centre(Cell cell) { return Viewport(Vector2(cell) + 0.5f); }

    // Until a little after that second of the battle, clear of any rounding.
    void WaitUntilSecond(int second) {
        const double played = static_cast<double>(Game().NowMilliseconds() - StartTime) / 1000;
        // A second that has already passed would give a negative wait. With 12.5 s played, waiting
        // for second 14 takes 1.7 s and ends at 14.2, which still counts as 14 when rounded down.
        ASSERT_LT(played, second);
        Game().Wait(second + 0.2 - played);
    }

    Situation Now;
    // Set once the battle has started; WaitUntilSecond counts from here.
    std::int64_t StartTime = 0;

private:
    // Takes row and column, while the world has the column along x and the row along z: the centre
    // of {2, 3} is at x 3.5 and z 2.5. The result depends on the camera at the time of this call,
    // so the view has to be the same as when the game reported the event.
    static std::string Viewport(Vector2 onField) {
        const Vector3 point = Data::Battle().Empty.MainCamera->WorldToViewportPoint({onField.y, 0, onField.x});
        return fmt::format("{},{}", point.x, point.y);
    }
    static std::string Abridged(const std::string& text) {
        // An inventory is known by its first key; other texts pass through whole.
        if (!text.starts_with(R"({"buildings")"))
            return text;
        const Json inventory = Json::Parse(text, "inventory");
        // Three parts without separators, which Inventory has to put together in the same way.
        return fmt::format("{}{}{}", inventory["buildings"].Dump(), inventory["cards"]["house"]["cards"].Dump(),
                           inventory["units"].Dump());
    }
};

// The counterpart of Abridged: the buildings, then the bare number of house cards, then the units.
// The warriors are given as ready-made JSON.
std::string Inventory(bool hasHouse, int houseCards, std::string_view warriors) {
    return fmt::format(R"({{"tent":{{"building_level":1,"captured":true,"upgraded":false}},)"
                       R"("house":{{"building_level":1,"captured":{},"upgraded":false}}}}{}{{"Warrior":{}}})",
                       hasHouse, houseCards, warriors);
}

TEST_F(PublisherStream, TellsEveryMomentOfALevelInOrder) {
    SetPreferences(R"({"Meta.CrystalsCount": 7})");
    // The first warrior costs 10 and the second 20, which takes the gold from 100 to 90 and then
    // 70. Two purchases complete level 1 of the shop.
    SetAsset("Configs/Balance/warrior_shop_config.json", R"({"PriceFirst": 10, "NextPriceMultiplier": 2,
        "Levels": [{"Level": 1, "BuyCountToNextLevel": 2}, {"Level": 2, "BuyCountToNextLevel": 10}]})");
    // The level that follows the win gets the same map, and its start is the last thing the test
    // listens to.
    SetLevel(Outpost, "Level_2");
    SetLevel(Outpost);
    Launch();
    Await([] { return Data::Exists() && Data::Battle().Empty.GameStarted.Value(); });
    StartTime = Game().NowMilliseconds();
    World& world = BattleWorld();
    world.RemoveAll<AutomatedProduceComponent>(); // Gold changes only when the scenario says so.
    Data::Battle().Empty.MoneyCount.Set(100);
    Do("ready");
    // Drops what was reported during the launch, so that the first expectation starts with the
    // first purchase.
    Heard();

    // Two purchases, of which the second raises the shop's level.
    const auto hired = [](int owned) {
        return fmt::format(R"(trackItem warrior {} 3 {{"item_source":"hire","item_type":"unit","item_id":"warrior",)"
                           R"("amount":"1","item_level":1,"rarity":""}})",
                           owned);
    };
    // Takes the price off Now before it builds the line, since the game reports the gold that is
    // left, both in the situation and as "remain". It therefore has to be called exactly once for
    // each purchase.
    const auto paid = [&](int price) {
        Now.Gold -= price;
        return fmt::format(R"(trackTagEvent gold_outcome 1 1 0 {} {{"difference":"{}","remain":"{}",)"
                           R"("item_type":"unit","item_id":"warrior","action_coord":""}})",
                           Now.With(), price, Now.Gold);
    };
    Press("MainScreen_Warrior");
    EXPECT_THAT(Heard(), ElementsAre(hired(1), paid(10)));
    Press("MainScreen_Warrior");
    EXPECT_THAT(Heard(), ElementsAre(hired(2), paid(20),
                                     R"(trackTagEvent item_upgrade 1 1 1 2 warrior {"upgrade_time":0.0,)"
                                     R"("currency":"units","upgrade_method":"creating","price":2.0,)"
                                     R"("item_type":"unit","item_id":"warrior","rarity":"","action_coord":""})"));
    Game().Wait(0.5);

    DragCell({2, 0}, {2, 3});
    EXPECT_THAT(Heard(), ElementsAre(Move(1, {2, 3}, "move")));

    // A merge is reported at once, and its move at the end of the frame, from the cell that the spent warrior left.
    Game().Down(At({2, 1}));
    // The drag is done in steps so that the age of the waiting warrior can be set just before the
    // release merges the two. The 12.5 s are reported as 12.0, and the half second keeps small
    // differences from changing that.
    Game().Glide(At({2, 3}), 0.2);
    world.Get<CollectTimeAnalyticsComponent>(UnitOn({2, 3})).SecondsFromCreation = 12.5f;
    Game().Up();
    EXPECT_THAT(Heard(),
                ElementsAre(fmt::format(R"(trackTagEvent item_upgrade 1 1 1 2 warrior {{"upgrade_time":12.0,)"
                                        R"("currency":"unit","upgrade_method":"merge","price":1.0,"item_type":"unit",)"
                                        R"("item_id":"warrior","rarity":"","action_coord":"{}"}})",
                                        Centre({2, 3})),
                            Move(1, {2, 1}, "merge")));

    Conquer(Skeleton, 20, {2, 3}, {3, 0});
    EXPECT_THAT(Heard(), ElementsAre(Attack("skeleton", "unit", {3, 0}), Move(2, {3, 0}, "move"),
                                     Kill("skeleton", "Unit", 1, Skeleton)));
    // Conquer waits only until the target's health is gone. The count of enemies left may drop to
    // 0 once the enemy itself has left the field, and the attacks on the house and the gates then
    // report no targets.
    Await([] { return !On<EnemyComponent>(Skeleton); });
    Now.EnemiesLeft = 0;

    Conquer(House, 30, {3, 0}, {3, 5});
    EXPECT_THAT(Heard(), ElementsAre(Attack("house", "building", {3, 5}), Move(2, {3, 5}, "move"),
                                     Kill("house", "Building", 2, House)));

    // The house's chest: 20 hammers, then 3 cards. It is as old as the battle.
    PressInTurn({"ClaimBuildingRewardUi_Claim"});
    // The wait comes before the chest is opened, so that its open_time is 14.
    WaitUntilSecond(14);
    PressInTurn({"ActivateBuildingPopup_Claim", "RewardChest_SkipButton", "RewardChest_Close"});
    // The situation already includes the chest and its 20 hammers, while "total" is the number
    // from before: 0 here, and 20 when the gates add 10 to make 30.
    Now.Chests = 1;
    Now.Hammers = 20;
    EXPECT_THAT(
        Heard(),
        ElementsAre("trackSoftIncome 20 0 wooden_house_chest " + Now.With(R"(,"amount":20,"total":0)"),
                    R"(trackItem house 0 1 {"item_source":"wooden_house_chest","item_type":"card","item_id":"house",)"
                    R"("amount":"3","item_level":1,"rarity":"Common"})",
                    "trackTagEvent open_chest 1 1 0 " + Now.With() +
                        R"( {"source":"house","item_id":"wooden_house_chest","open_time":14,"gold":0.0,)"
                        R"("hammers":20.0,"house":3})"));

    Conquer(Gates, 40, {3, 5}, {6, 3});
    EXPECT_THAT(Heard(), ElementsAre(Attack("Frontier_1", "frontier", {6, 3}), Move(2, {6, 3}, "move"),
                                     Kill("Frontier_1", "Frontier", 3, Gates)));

    // The gates' chest: 50 gold, which is only added up for now, 10 hammers, and then the perks.
    PressInTurn({"ClaimGatesRewardSubpanel_Claim", "FinalGatesRewardPopup_Claim", "RewardChest_SkipButton"});
    Now.Chests = 2;
    Now.Gold += 50;
    Now.Hammers += 10;
    // Built before the perks are set, because the hammers are reported while the player has none
    // yet. The chest's own call comes later and lists both perks, so moving this line below the
    // next one would break the expectation.
    const std::string hammers = "trackSoftIncome 10 20 wooden_gates_first " + Now.With(R"(,"amount":10,"total":20)");
    Now.Perks = R"("income1","warrior1")";
    EXPECT_THAT(Heard(), ElementsAre(hammers, "trackTagEvent open_chest 1 1 0 " + Now.With() +
                                                  R"( {"source":"Frontier_1","item_id":"wooden_gates_first",)"
                                                  R"("open_time":0,"gold":50.0,"hammers":10.0})"));

    // Closing the chest ends the level, so this wait sets the 39 s that the calls below report as
    // its length.
    WaitUntilSecond(39);
    Drive::Press(Game(), "RewardChest_Close");
    Await([] { return !Data::Battle().Empty.GameStarted.Value(); });
    // The army at the end is the single warrior of level 2 that the merge left, and the house is
    // captured with its 3 cards.
    const std::string won = Inventory(true, 3, R"({"levels":[2],"count":[1]})");
    EXPECT_THAT(Heard(),
                ElementsAre(fmt::format("trackLevelCompleted 1 1 0 {} 0 {}",
                                        Now.With(R"(,"time_game":39,"time_overall":39,"double_income_time":0,)"
                                                 R"("buffer_time":0,"unit_curr_lvl":2,"unit_lvl_progress":"0.00")"),
                                        won),
                            fmt::format("trackTagEvent area_completed 1 2 0 39 {} {}", Now.With(), won),
                            "trackTagEvent gold_income 1 2 0 " + Now.With() + R"( {"wooden_gates_first":"50"})"));

    Await([] { return Data::Battle().LoadedLevelName == "Level_2" && Data::Battle().Empty.GameStarted.Value(); });
    // Fields that are not named go back to their defaults: no perks, no chests and one enemy left.
    // The 20 and 10 hammers carry over as 30, but the gold does not.
    Now = {.Level = 2, .Hammers = 30, .Gold = 0, .Automated = 1};
    // The 3 house cards outlive the level, while the house itself has to be captured again and the
    // warriors are gone.
    const std::string fresh = Inventory(false, 3, R"({"levels":[],"count":[]})");
    EXPECT_THAT(Heard(), ElementsAre("hideBanner", fmt::format("trackLevelStarted 2 2 0 {} 0 {}", Now.With(), fresh),
                                     fmt::format("trackTagEvent area_started 2 2 0 0 {} {}", Now.With(), fresh)));
}

} // namespace
} // namespace Quillmere
