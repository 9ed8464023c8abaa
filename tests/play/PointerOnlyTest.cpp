/*
 * Plays a two-stage level through to the next one with presses, taps and drags, once for each
 * screen size. Assets, preferences and remote values are set before the battle starts, so that the
 * portal's reward and the set of panels are known in advance. The scenario then goes through the
 * income, absence, upgrade and portal panels, and uses the strongest warrior to take two buildings
 * and two gates. Each fight ends in a claim, which has to be pressed through before the next drag.
 */
#include "game/components/RewardComponents.h"
#include "game/economy/income/DoubleIncomeService.h"
#include "game/field/units/UnitService.h"
#include "game/ui/framework/UiManager.h"
#include "support/CombatTest.h"

namespace Quillmere {
namespace {

// Rows count up from the bottom line and columns from the left. Of the thirteen lines, the top one
// is row 12 and the seventh is row 6, so the gates are at {12, 2} and {6, 2}.
constexpr std::string_view TwoStages = R"({
    "biome": "Meadow",
    "legend": {"H": {"object": "House", "fixedChest": "house_chest"}},
    "map": ["+ + G + + + +",
            ". . . . . . .",
            ". . . . . . .",
            ". . . . . . .",
            ". . . . . . .",
            ". . . . . . .",
            "+ + G + + + +",
            "+ + . . . . .",
            "H + . . C . .",
            ". . . . . . .",
            ". . . . . . .",
            "+ + . . . + +",
            "T + . . . P +"]})";

// A player who has nothing but the pointer, on screens of four sizes, from a narrow tall phone to a tablet. Every
// press checks that all labels fit, and that everything fits the screen.
class PointerOnly : public Testing::CombatTest, public testing::WithParamInterface<Vector2Int> {
protected:
    void PressWhenShown(std::string_view id, std::source_location where = std::source_location::current()) {
        // The caller's location goes along to the wait, so that it names the scenario's line and
        // not this helper.
        Await([&] { return CanPress(id); }, where);
        Settle();
        Press(id);
    }
    void TakeChest(std::string_view claimButton, std::source_location where = std::source_location::current()) {
        PressWhenShown(claimButton, where);
        PressWhenShown("RewardChest_Close", where);
    }

    // Sends the strongest warrior to a cell beside the target, and waits for the end of the fight.
    void Defeat(Vector2Int target, Vector2Int from) {
        // There must be a warrior on the field, since the maximum of an empty range is undefined.
        const auto best = std::ranges::max(Drive::FieldObjects("warrior_"), {}, &Drive::FieldObject::Level);
        DragCell({best.Row, best.Column}, from);
        // A failed assertion leaves only this method, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the scenario as well.
        ASSERT_TRUE(Game().WaitUntil([&] { return !On<HealthComponent>(target); }, 120)) << Warriors();
    }
};

TEST_P(PointerOnly, ALongLevelIsWonThroughEveryPanel) {
    // Equal minimum and maximum leave nothing to chance: one reward, of value 4. The period of
    // 3000 is shorter than the absence of 3600 below.
    SetAsset("Configs/Balance/portal_config.json", R"({
        "BoxCreatePeriodMin": 3000, "BoxCreatePeriodMax": 3000, "PoolRestorePeriod": 100,
        "RewardsByLevels": [{"StartLevel": 1, "RewardsGroups": [{"GroupId": "g", "Rewards": [
            {"Id": "a", "Type": "Warrior", "MinValue": 4, "MaxValue": 4, "IsForAds": true}]}]}]})");
    SetPreferences(R"({"Meta.CurrentLevel": 3})");
    Options.Ads = Drive::AdMode::On;
    Options.Outside.Display.Pixels = GetParam();
    Options.Remote = Json::Parse(R"({"PortalLevelStartFreeBoxCount": 0, "PortalNoAdsRewardsCount": 0,
        "MaxActivatedOffersCount": 0, "LevelInterStart": 99, "WarriorDeliveryGenerationTime": 1000000})",
                                 "remote");
    SetLevel(TwoStages, "Level_2");
    World& world = StartBattle(TwoStages);

    Press("DoubleIncomeButton");
    Press("AdsButton");
    Await([] { return Service::DoubleIncome().GetDoubleIncomeSecondsLeft() > 0; });
    PressWhenShown("BasePopup_CloseButton");

    Game().Away(3600);
    PressWhenShown("BasePopup_CloseButton");
    Press("MainScreen_Warrior");
    const double gold = Gold();
    // The gold is read after the warrior was bought, so the drop below can come only from the
    // upgrade.
    Press("ProduceBuildingUi_Upgrade");
    EXPECT_LT(Gold(), gold);

    Await([&] { return world.Any<PortalRewardBoxComponent>(Without<TemporaryBlockedTileComponent>); });
    TapCell(world.Get<PositionComponent>(world.First<PortalRewardBoxComponent>()).Position);
    PressWhenShown("AdsButton");
    // Two warriors are the bought one and the portal's; a single shown screen means that the popup
    // has gone.
    Await([] { return Drive::FieldObjects("warrior_").size() == 2 && Drive::ShownScreens().size() == 1; });
    Game().Wait(1);

    ASSERT_NO_FATAL_FAILURE(Defeat({4, 0}, {4, 2}));
    PressWhenShown("ClaimBuildingRewardUi_Claim");
    TakeChest("ActivateBuildingPopup_Claim");
    ASSERT_NO_FATAL_FAILURE(Defeat({4, 4}, {4, 3}));
    PressWhenShown("ClaimBuildingRewardUi_Claim");
    EXPECT_EQ(Service::UnitService().GetBafferCount(), 1);

    ASSERT_NO_FATAL_FAILURE(Defeat({6, 2}, {5, 3}));
    PressWhenShown("ClaimGatesRewardSubpanel_Claim");
    TakeChest("FrontierGatesRewardPopup_Claim");
    Game().Wait(3);
    ASSERT_NO_FATAL_FAILURE(Defeat({12, 2}, {11, 3}));
    PressWhenShown("ClaimGatesRewardSubpanel_Claim");
    TakeChest("FinalGatesRewardPopup_Claim");

    // The preferences started the game at level 3, so 4 means that the win was counted. The next
    // level then has to begin without warriors.
    Await([] { return Data::Meta().CurrentLevel.Value() == 4; });
    Do("ready");
    EXPECT_EQ(Warriors(), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, PointerOnly,
                         testing::Values(Vector2Int(360, 800), Vector2Int(540, 960), Vector2Int(540, 1200),
                                         Vector2Int(768, 1024)));

} // namespace
} // namespace Quillmere
