/*
 * Checks the configs outside the fight: cards, chests, the fortune wheel, and the links and looks
 * that lead to assets. Records are parsed from short JSON texts or built directly, and a few
 * lookups also read the player's level, the unlocked cards or the shared chest config. Many of the
 * tests end by taking the error log, which shows which fallbacks are reported and, through the
 * exact list, which ones are silent. AddAsset supplies the files for links and folders before
 * anything asks for them.
 */
#include "game/config/BankConfig.h"
#include "game/config/ChestTypesConfig.h"
#include "game/config/ChestVisualConfig.h"
#include "game/config/ChestsConfig.h"
#include "game/config/ConfigTest.h"
#include "game/config/GameConfig.h"
#include "game/config/LevelPrefabsConfig.h"
#include "game/config/OffersVisualConfig.h"

namespace Quillmere {
namespace {

using namespace testing;
using MetaBalance = Testing::ConfigTest;
using ConfigAssets = Testing::ConfigTest;

TEST_F(MetaBalance, APoolGivesItsOpenedCardsInItsOwnOrder) {
    const CardsConfig cards(Parse(R"({"CardPools": [{"PoolId": "p", "Cards": "late,b,rare,a,typo"}], "CardInfos": [
        {"Id": "a"}, {"Id": "b"}, {"Id": "rare", "RarityType": 1}, {"Id": "late", "RarityType": 2, "OpenLevel": 5}]})"));
    const auto card = [&](std::string_view id) { return cards.GetCardInfoById(id); };
    Data::Meta().CurrentLevel.Set(4);
    const auto byRarity = cards.GetCardsFromPoolSortedByRarity("p");
    // At level 4 the card "late" is still closed, so its rarity has no group at all. Within a
    // group the pool's order counts, "b" before "a", and not the order of CardInfos.
    EXPECT_THAT(std::vector(byRarity.begin(), byRarity.end()),
                ElementsAre(Pair(RarityType::Common, ElementsAre(card("b"), card("a"))),
                            Pair(RarityType::Rare, ElementsAre(card("rare")))));
    EXPECT_THAT(cards.GetOpenedCardsFromPool("q"), IsEmpty());
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("typo"), "Unknown card pool id: q"));

    Data::Meta().CurrentLevel.Set(5);
    EXPECT_TRUE(card("late")->IsOpened());
}

TEST_F(MetaBalance, ACardIsOwnedWhenOpenedAndUnlocked) {
    const CardInfo tent{.Id = "tent", .OpenLevel = 2, .CardLevels = {{2, 1500}, {1, 3}}};
    Data::Meta().CurrentLevel.Set(2);
    EXPECT_FALSE(tent.IsOwned());
    Data::Meta().Cards.UnlockCard("tent");
    EXPECT_TRUE(tent.IsOwned());
    // Falling below OpenLevel takes the ownership away again, although the card stays unlocked.
    Data::Meta().CurrentLevel.Set(1);
    EXPECT_FALSE(tent.IsOwned());

    EXPECT_EQ(tent.MaxLevel(), 2);
    EXPECT_EQ(tent.GetFormattedValue(2), "1.5K");
    // Level 3 is not listed, and the expected 3 matches the entry that stands last in the list,
    // not the 1500 of the highest level.
    EXPECT_EQ(tent.GetFormattedValue(3), "3");
}

TEST_F(MetaBalance, AFixedChestGivesItsOnlyVariantWithoutDummies) {
    const ChestsConfig chests(Parse(R"({"config": [{"Id": "none"}, {"Id": "two", "Variants": [{}, {}]},
        {"Id": "one", "Variants": [{"Rewards": [{"RewardType": "soft", "Count": 5}, {"RewardType": "dummy"},
                                                {"RewardType": "house", "Count": 2}]}]}]})"));
    // The dummy is left out of the result. The third value carries the count for "soft" but stays
    // 0 for "house".
    EXPECT_THAT(chests.GetChestReward("one"),
                Pointee(ElementsAre(FieldsAre("soft", 5, LargeNumber(5)), FieldsAre("house", 2, LargeNumber(0)))));
    for (const char* id : {"two", "none", "unknown"})
        EXPECT_EQ(chests.GetChestReward(id), nullptr);
    // A chest with two variants also gives null, but without an error, because it is a valid chest
    // that merely has no fixed reward.
    EXPECT_THAT(Errors.Take(), ElementsAre("Chest none has no rewards", "No chest reward with id: unknown"));
}

TEST_F(MetaBalance, AChestTypeNamesItsPartsInAnyLetterCase) {
    const auto parts = [](std::vector<std::string> entries) {
        const ChestTypeData type{.ChestRewardTypes = std::move(entries)};
        return std::tuple(type.ShouldGenerateHammers(), type.ShouldGenerateCards(), type.CardsPool());
    };
    // The entry is matched by how it begins, so "HAMMERS!" counts while the shorter "hammer" does
    // not. The pool is the text between the first two colons of the first card entry and keeps its
    // letter case.
    EXPECT_THAT(parts({"HAMMERS!", "CARDS:Pool:x", "cards:other"}), FieldsAre(true, true, "Pool"));
    EXPECT_THAT(parts({"hammer", "cards"}), FieldsAre(false, true, ""));
    EXPECT_THAT(parts({}), FieldsAre(false, false, ""));
}

TEST_F(MetaBalance, WheelSlotsAreSortedAndTheirTypesSpeltExactly) {
    using enum FortuneWheelSlotType;
    const FortuneWheelConfig wheel(Parse(R"({"Slots": [{"Id": 3, "Type": "gems", "SpinWeight": 30, "FreeSpinWeight": 1},
        {"Id": 1, "Type": "Gems", "SpinWeight": 10, "FreeSpinWeight": 2147483647}, {"Id": 2, "Type": "4"}]})"));
    // The weights follow the ids 1, 2, 3 and not the JSON, and a weight that is left out counts as
    // 0.
    EXPECT_THAT(wheel.SpinWeights, ElementsAre(10, 0, 30));
    EXPECT_EQ(wheel.TotalSpinWeight, 40);
    // 1 + 2147483647 does not fit an int, so the total stops at the maximum and does not wrap to a
    // negative number.
    EXPECT_EQ(wheel.TotalFreeSpinWeight, std::numeric_limits<int>::max());
    EXPECT_EQ(wheel.Data.Slots[0].SlotType(), Gems);
    EXPECT_EQ(wheel.Data.Slots[1].SlotType(), Soft);
    // A type may be a name in its exact spelling or a number in quotes. The lower-case "gems" is
    // neither and becomes Unknown.
    EXPECT_EQ(wheel.Data.Slots[2].SlotType(), Unknown);
    EXPECT_THAT(Errors.Take(), ElementsAre("Invalid Fortune Wheel slot type: gems"));
}

TEST_F(ConfigAssets, ALinkIsAResourcePathOrAProjectPath) {
    AddAsset("Made/Thing", "{}");
    const GameObjectLink link("Assets/Art/Resources/Made/Thing.prefab");
    // A project path is cut after its Resources folder and loses its extension, so both spellings
    // give equal links. Without such a folder nothing remains, and the link loads nothing.
    EXPECT_EQ(link, GameObjectLink("Made/Thing"));
    EXPECT_EQ(link.GetName(), "Thing");
    EXPECT_EQ(link.Load(), &Template::Require("Made/Thing"));
    EXPECT_TRUE(TextAssetLink("Made/Thing").Load());
    EXPECT_FALSE(GameObjectLink().Load());
    EXPECT_FALSE(GameObjectLink("Assets/Made/Thing.prefab").Load());
    EXPECT_EQ(AssetPath::ConvertToResourcesPath("Assets/Made/Thing.prefab"), "");
}

TEST_F(ConfigAssets, TheLastGradesOfATypeCountAndTheirNumberIsTheThreshold) {
    const auto config = Parse(R"({"UnitGrades": [{"Type": 3, "Grades": [{"Level": 1, "Prefab": "Old"}]},
        {"Type": "Shapeshifter", "Grades": [{"Level": 1, "Prefab": "A"}, {"Level": 3, "Prefab": "B"},
                                            {"Level": 9, "Prefab": "C"}]}]})")
                            .As<GameConfig>();
    EXPECT_EQ(config.GetUnitPrefab(UnitType::Shapeshifter, 1).Path(), "A");
    // There are three grades, so from level 3 on the last one, "C", is used, even though "B" is
    // the one marked with level 3. Below that the level has to match, which leaves level 2 without
    // a grade. The first entry, with "Old", gives way to the later one for the same type.
    EXPECT_EQ(config.GetUnitPrefab(UnitType::Shapeshifter, 3).Path(), "C");
    EXPECT_FALSE(config.GetUnitPrefab(UnitType::Baffer, 1));
    EXPECT_FALSE(config.GetBombPrefab("bomb"));
    EXPECT_FALSE(config.GetUnitPrefab(UnitType::Shapeshifter, 2));
    EXPECT_THAT(Errors.Take(), ElementsAre("Shapeshifter has no grade for level 2"));
}

TEST_F(ConfigAssets, LevelTemplatesAreFoundByFileNameWithTheFirstAsFallback) {
    for (const char* path : {"Made/A", "Made/Deep/B", "Made/C"})
        AddAsset(path, "{}");
    // "Made/" names a folder and brings in what lies below it, subfolders included. Paths that
    // arrive twice, such as "Made/C", are not reported, but "Other/A" is, because its file name
    // clashes with that of "Made/A", which keeps the id.
    auto config = Parse(R"({"Prefabs": ["Made/C", "Made/", "Other/A"]})").As<LevelPrefabsConfig>();
    config.AddPrefabs(std::vector{GameObjectLink("Made/A"), GameObjectLink("Other/D")});
    // Builds the lookup by file name, so it comes after the last AddPrefabs.
    config.Init();
    EXPECT_EQ(config.GetPrefabById("A").Path(), "Made/A");
    EXPECT_EQ(config.GetPrefabById("B").Path(), "Made/Deep/B");
    EXPECT_EQ(config.GetPrefabById("D").Path(), "Other/D");
    EXPECT_EQ(config.GetPrefabById("X").Path(), "Made/C");
    EXPECT_THAT(Errors.Take(), ElementsAre(EndsWith("the id A"), "Prefab not found in LevelPrefabsConfig: X"));
}

TEST_F(ConfigAssets, MissingLooksFallBackOrComeBackBlank) {
    Data::Configs().ChestsConfig.Set(ChestsConfig(Parse(R"({"config": [{"Id": "prize", "VisualId": "rich"}]})")));
    const auto chests = Parse(R"({"DefaultChest": "plain", "ChestData": {"plain": {"UiSprite": "P"},
                                                                      "rich": {"UiSprite": "R"}}})")
                            .As<ChestVisualConfig>();
    // "rich" is a visual id itself, "prize" leads to it through the VisualId in the chest config,
    // and "x" is neither and gets DefaultChest.
    for (const auto& [id, sprite] : {std::pair{"rich", "R"}, {"prize", "R"}, {"x", "P"}})
        EXPECT_EQ(chests.GetVisualForChest(id).UiSprite.Path(), sprite);
    EXPECT_EQ(chests.GetVisual("x").UiSprite.Path(), "P");

    const Json icons = Parse(R"({"Icons": {"default": "D"}})");
    EXPECT_EQ(icons.As<BuildingsVisualConfig>().GetBuildingIconWithId("x").Path(), "D");
    // Unlike the building icons, the bank icons do not fall back to the entry "default" and return
    // an empty link.
    EXPECT_FALSE(icons.As<BankIconsConfig>().GetBankIconWithId("x"));
    EXPECT_FALSE(FortuneWheelVisualConfig().GetIcon(FortuneWheelSlotType::Gems));

    const OffersVisualConfig offers;
    EXPECT_EQ(offers.GetPanelNameByOfferId("card_pack_7"), "OfferCardPack");
    EXPECT_EQ(offers.GetSubPanelNameByOfferId("daily_pack"), "OfferSupplyPack");
    EXPECT_EQ(offers.GetPanelNameByOfferId("daily_pack_2"), "");
    EXPECT_THAT(Errors.Take(), ElementsAre("No chest reward with id: x", "Unknown building icon id: x",
                                           "Unknown bank icon id: x", EndsWith("Gems"), EndsWith("daily_pack_2")));
}

} // namespace
} // namespace Quillmere
