/*
 * Proves that the content rules accept the shipped files and notice when one of them is spoilt.
 * Most tests are tables of breaches: each replaces or adds one value in a shipped file, hands the
 * result to `CheckContent` as an override, and runs a single rule on it. The files on disk stay as
 * they are, and each breach starts from the shipped state again. The first and the last test run
 * without naming a rule, on the untouched content and on files that cannot be read.
 */
#include "content/check/ContentCheck.h"

#include "engine/core/Files.h"
#include "engine/core/TemporaryFolder.h"

#include <nlohmann/json.hpp>

namespace Quillmere::Content {
namespace {

using namespace testing;

// One value of a shipped file is replaced, and the rule must then name that file and the id.
struct Breach {
    // The one rule that is run, so that the problem cannot come from another.
    Rule Check;
    std::string File;
    // A JSON pointer: "/config/0/Id" is the Id of the first entry of config. A last part "-"
    // appends to an array, and a key that an object does not have yet is added to it.
    std::string Pointer;
    // JSON text, not a bare value, so a string carries its own quotes: "x" in quotes is a string,
    // while 0 is a number.
    std::string Value;
    // A part of the expected message, usually with the id in front. It has to stand in the same
    // line as the file's name.
    std::string Problem;
};

// For example, "cards" gives Configs/Balance/cards_config.json.
std::string Balance(std::string_view name) {
    return fmt::format("Configs/Balance/{}_config.json", name);
}

class ContentCheck : public Test {
protected:
    // Gives the text of the whole file with the one value changed. The file may hold comments,
    // which the parser skips and the result no longer has. A missing file or a malformed value
    // throws, so a mistake in a table does not pass for a caught breach.
    std::string Broken(const Breach& breach) const {
        const std::string text = Engine::ReadFile(Shipped.AssetFolders.front() / breach.File).value();
        auto file = nlohmann::ordered_json::parse(text, nullptr, true, true);
        file[nlohmann::ordered_json::json_pointer(breach.Pointer)] = nlohmann::ordered_json::parse(breach.Value);
        return file.dump();
    }

    void ExpectCaught(const std::vector<Breach>& breaches) const {
        for (const Breach& breach : breaches) {
            // A fresh copy for each breach; otherwise the earlier ones would pile up, and a later
            // rule could report the wrong one.
            Engine::Environment environment = Shipped;
            environment.AssetOverrides[breach.File] = Broken(breach);
            // The braces make a list of just this rule. Further problems are allowed, since one
            // change may break several things: without any card infos, for instance, more than one
            // id can be missing.
            EXPECT_THAT(CheckContent(environment, {&breach.Check, 1}),
                        Contains(AllOf(HasSubstr(breach.File), HasSubstr(breach.Problem))));
        }
    }

    // Has to be declared before `Shipped`, whose initializer takes the path of this folder.
    Engine::TemporaryFolder DataFolder;
    Engine::Environment Shipped{.AssetFolders = {Engine::ProgramFolder() / "assets"},
                                .Machine = {.DataFolder = DataFolder.Path()}};
};

// Each problem becomes a failure of its own, so one run lists them all.
TEST_F(ContentCheck, TheShippedContentIsSound) {
    for (const std::string& problem : CheckContent(Shipped))
        ADD_FAILURE() << problem;
}

// Covers ids that the code relies on, ids with forbidden characters, and ids used twice. Renaming
// a needed id is reported under the old name, as "warrior" is when "knight" takes its place.
// Renaming the first building to "hut" appears twice because it breaks two things: "tent" is gone,
// and "hut" has no card. The second card becomes a duplicate by taking the id "tent" of the first.
TEST_F(ContentCheck, CatchesMissingAndMalformedIds) {
    ExpectCaught({
        {CheckWarriors, Balance("warrior"), "/config/0/Id", R"("knight")", "warrior: the code relies"},
        {CheckWarriors, Balance("bombs"), "/config/1/Id", R"("big_bomb")", "big_bomb: the id may not hold"},
        {CheckBuildings, Balance("building"), "/config/0/Id", R"("hut")", "tent: the code relies"},
        {CheckBuildings, Balance("building"), "/config/0/Id", R"("hut")", "hut: there is no card"},
        {CheckCards, Balance("cards"), "/CardInfos", "[]", "card_gold_skeleton: the code relies"},
        {CheckCards, Balance("cards"), "/CardInfos/0/Id", R"("a:b")", "a:b: the id may hold none"},
        {CheckCards, Balance("cards"), "/CardInfos/1/Id", R"("tent")", "tent: the id is used twice"},
        {CheckPerks, Balance("perks"), "/0/Id", R"("other")", "income1: the code relies"},
        {CheckOffers, Balance("offers"), "/Items/0/Id", R"("a;b")", "a;b: the id may hold none"},
        {CheckOffers, Balance("offers"), "/Items", "[]", "card_pack: the code relies"},
        {CheckPortal, Balance("portal"), "/RewardsByLevels/0/RewardsGroups/0/GroupId", R"("a,b")", "a,b: the id may"},
        {CheckPortal, Balance("portal"), "/RewardsByLevels/0/RewardsGroups", "[]", "portal_warrior_2: the code"},
    });
}

// Covers limits, sums, orders and forbidden combinations of values. The message often shows the
// rule: the second entry of the gates' levels must be level 2, so a 3 there is out of order. A
// boost of 0.9 would lower what it multiplies, and a slot appended to the wheel makes nine where
// eight are needed. Emptying the portal's groups is tried here for the lack of an unlimited
// reward, and in the test above for a missing id.
TEST_F(ContentCheck, CatchesFiguresThatBreakARule) {
    // The first group of the portal's first level range. Two breaches replace it whole, one with
    // two rewards of the same id and one with dynamite for watching an ad.
    const std::string group = "/RewardsByLevels/0/RewardsGroups/0";
    ExpectCaught({
        {CheckSettings, "Configs/default_lumora_configs.json", "/MaxUnits", "0", "MaxUnits: must be above 0"},
        {CheckEnemies, Balance("enemy"), "/config/0/Levels", "[]", "skeleton: the level table is empty"},
        {CheckEnemies, Balance("enemy"), "/config/0/ChestTypeProbabilities/0/Chance", "0.5", "skeleton: the chances"},
        {CheckEnemies, Balance("gates"), "/Levels/1/Level", "3", "level 3 stands where 2 should"},
        {CheckBuildings, Balance("building"), "/config/0/Income/Upgrades/0/MinUpgradeLevel", "2", "tent: band 1"},
        {CheckBuildings, Balance("building"), "/config/0/Income/Upgrades/1/MinUpgradeLevel", "2", "tent: band 2"},
        {CheckBuildings, Balance("building"), "/config/0/Income/BaseLocalLevelUpgradeCost", "0",
         "tent: the upgrade cost"},
        {CheckBuildings, Balance("building"), "/config/0/Income/LocalLevelUpgradeCostMultiplier", "1",
         "tent: the cost"},
        {CheckBuildings, Balance("buildings_automation"), "/BaseAutomationCardLevel", "99", "house: the automation"},
        {CheckCards, Balance("cards"), "/CardInfos/0/CardLevels/1/ParametrValue", "1.5", "tent: the effect of level 2"},
        {CheckPerks, Balance("perks"), "/0", R"({"Id": "cut", "Type": 1, "Value": 0.9})", "cut: a boost multiplies"},
        {CheckChests, Balance("chests"), "/config/0", R"({"Id": "c", "Variants": [{}, {}]})", "c: a fixed chest must"},
        {CheckChests, Balance("chest_types"), "/config/0/CardRarities/0/Chance", "2", "wooden: the chances sum"},
        {CheckWheel, Balance("fortune_wheel"), "/Slots/-", R"({"Id": 8, "Type": "Gems"})", "must be 8 slots"},
        {CheckWheel, Balance("fortune_wheel"), "/Slots/0/Type", R"("Warrior")", "slot 0: the first slot"},
        {CheckPortal, Balance("portal"), "/RewardsByLevels/0/StartLevel", "2", "must start at level 1"},
        {CheckPortal, Balance("portal"), "/RewardsByLevels/0/RewardsGroups", "[]", "level 1: there is no unlimited"},
        {CheckPortal, Balance("portal"), "/BoxCreatePeriodMin", "2", "also with the card"},
        {CheckPortal, Balance("portal"), group, R"({"GroupId": "g", "Rewards": [{"Id": "r"}, {"Id": "r"}]})",
         "g: r: the id is used twice"},
        {CheckPortal, Balance("portal"), group,
         R"({"GroupId": "g", "Rewards": [{"Type": "Dynamite", "IsForAds": true}]})",
         "g: an ad group may not hold dynamite"},
        {CheckField, "Configs/SceneConfig.json", "/TileUnitsSize", "2", "TileUnitsSize: must be 1"},
        {CheckField, "Configs/GameConfig.json", "/GroundUnitTypes", "[3, 4]", "GroundUnitTypes: must be"},
        {CheckField, "Configs/GameConfig.json", "/BuildingUnitTypes", "[3]", "BuildingUnitTypes: must be"},
    });
}

// These values are well formed on their own and only wrong because of the tutorials: a wheel that
// unlocks at level 2 instead of 3 or later, an offer that could pop up during one, and a finger
// that would take the touches meant for what it points at.
TEST_F(ContentCheck, CatchesWhatWouldHinderATutorial) {
    ExpectCaught({
        {CheckTutorials, "Configs/default_lumora_configs.json", "/FortuneWheelUnlockLevel", "2", "at least 3"},
        {CheckTutorials, Balance("offers"), "/Items/0/StartConditions/0/Level", "3", "starter_pack: it could pop up"},
        {CheckTutorials, "Prefabs/Tutorial/Finger.json", "/Target", "{}", "may not catch touches"},
    });
}

// Covers names that lead nowhere: texts, sprites, cards, buildings, chests, levels, templates,
// pool items and clips. A card pool is one string split at commas, and blanks count, so "tent,
// house" looks for a card named " house". The buildings of a level must exist and also be listed
// nearest first, which is why market before house is refused for Level_3.
TEST_F(ContentCheck, CatchesNamesOfThingsThatDoNotExist) {
    // A template to which single members are added, to see unknown components and broken names
    // inside a template reported.
    const std::string barrel = "Prefabs/Level/Decor/Barrel.json";
    ExpectCaught({
        {CheckCards, Balance("cards"), "/CardInfos/0/Title", R"("x")", "tent: there is no text \"x\""},
        {CheckCards, Balance("cards"), "/CardInfos/0/Icon", R"("x")", "tent: there is no sprite"},
        {CheckCards, Balance("cards"), "/CardPools/0/Cards", R"("tent, house")", "there is no card \" house\""},
        {CheckLevels, Balance("levels"), "/LevelList", R"([{"LevelPrefab": "Level_99"}])",
         "Level_99: there is no such level"},
        {CheckLevels, Balance("levels"), "/LevelList",
         R"([{"LevelPrefab": "Level_3", "BuildingsList": ["market", "house"]}])", "nearest first: [house, market]"},
        {CheckLevelList, Balance("levels"), "/LevelList/0/BuildingsList", R"(["x"])", "Level_1: there is no building"},
        {CheckChests, Balance("chests"), "/config/0/Variants/0/Rewards/0/RewardType", R"("x")", "\"x\" is no currency"},
        {CheckChests, Balance("chest_types"), "/config/0/ChestRewardTypes", R"(["cards"])",
         "wooden: there is no card pool"},
        {CheckBank, Balance("bank"), "/Chests/0/ChestId", R"("x")", "there is no chest \"x\""},
        {CheckOffers, Balance("offers"), "/Items/0/Rewards/0", R"({"RewardType": 5, "CardId": "x"})", "no card \"x\""},
        {CheckLinks, "Configs/GameConfig.json", "/BombPrefabs/0/Prefab", R"("x")", "Prefab: there is no template"},
        {CheckLinks, "Configs/PoolConfig.json", "/PoolItemInfos/Puff", R"("x")", "Puff: there is no template"},
        {CheckLinks, "Configs/BankIconsConfig.json", "/Icons/sack", R"("x")", "sack: there is no sprite"},
        {CheckTemplates, barrel, "/Teapot", "{}", "Teapot"},
        {CheckTemplates, barrel, "/Enemy", R"({"_deathEffect": "x"})", "Barrel: there is no pool item \"x\""},
        {CheckTemplates, barrel, "/Image", R"("x")", "Barrel: there is no sprite \"x\""},
        {CheckTemplates, barrel, "/LocaleComponent", R"("x")", "Barrel: there is no text \"x\""},
        {CheckLinks, "Configs/PoolConfig.json", "/PoolItemInfos", "{}", "no pool item \"EnemyReward\""},
        {CheckSounds, "Audio/SoundEffects/ButtonClick.json", "/clips/0", R"("x")", "there is no clip \"x\""},
    });
}

// A file that cannot be used must give one problem that names it, and not a trail of others from
// rules that would have needed its values. `ElementsAre` with one matcher demands exactly that,
// where `Contains` would let the rest through.
TEST_F(ContentCheck, AnUnreadableFileIsTheOnlyProblem) {
    for (const std::string& file : {Balance("cards"), std::string("Configs/GameConfig.json")}) {
        // Three ways to be unreadable: no content at all, JSON that is cut off, and valid JSON
        // that is an array where an object belongs. With two files that makes six cases.
        for (const std::optional<std::string>& content : {std::optional<std::string>(), {"{\"cut"}, {"[1]"}}) {
            Engine::Environment environment = Shipped;
            environment.AssetOverrides[file] = content;
            EXPECT_THAT(CheckContent(environment), ElementsAre(HasSubstr(file)));
        }
    }
}

} // namespace
} // namespace Quillmere::Content
