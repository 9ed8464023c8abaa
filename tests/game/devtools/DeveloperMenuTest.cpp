/*
 * Drives the in-game developer menu as a person would, by tapping, typing and choosing, then
 * compares the game data, the battle world or the screen with the expected effect. Apart from the
 * tests of opening the menu and of reading typed amounts, each test begins with StartAttached,
 * opens the menu and works controls by their captions. The menu must be open before a control is
 * used, since the lookup throws otherwise. Attaching lasts for one scene, so a test that restarts
 * the battle and needs the menu again has to attach again.
 */
#include "DeveloperMenuTest.h"

#include "engine/render/Lighting.h"
#include "engine/ui/Canvas.h"
#include "game/components/BuildingComponents.h"
#include "game/config/CardsConfig.h"
#include "game/config/DebugItemsConfig.h"
#include "game/config/OfferConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/devtools/DeveloperConsole.h"
#include "game/devtools/pages/PageTools.h"
#include "game/devtools/pages/Pages.h"
#include "game/ui/framework/UiManager.h"
#include "publisher/Sdk.h"

namespace Quillmere {
namespace {

using DeveloperMenu = DeveloperMenuTest;

TEST_F(DeveloperMenu, OpensOnThreeQuickTapsAndOnlyWhenAttached) {
    StartBattle(TwoStages);
    TapCorner(3);
    EXPECT_FALSE(Menu());

    Attach();
    TapCorner(2);
    // Four corner taps with a second's pause in the middle do not open the menu, so the pause ends
    // the first series. The tap at {3, 500} neither counts nor breaks the second series: its two
    // taps and the one that follows make three.
    Game().Wait(1);
    TapCorner(2);
    Game().Tap({3, 500});
    EXPECT_FALSE(Menu());
    TapCorner(1);
    EXPECT_TRUE(Menu());

    // The taps before the opening are forgotten, and an open menu does not keep another from opening.
    TapCorner(2);
    EXPECT_EQ(Scene::Current().FindAll<DDMMain>().size(), 1);
    TapCorner(1);
    EXPECT_EQ(Scene::Current().FindAll<DDMMain>().size(), 2);
}

TEST_F(DeveloperMenu, EveryPageOpensFitsItsTextsAndLeadsBack) {
    StartAttached();
    Open();
    for (const std::string_view page : {"Cheats", "Spawn", "Baffer", "Offers", "Performance", "Cards"}) {
        SCOPED_TRACE(page);
        Click(fmt::format("> {}", page));
        // Texts are compared whole, so the link "> Cheats" on the main page is not mistaken for
        // the title "Cheats".
        EXPECT_TRUE(Text(page));
        EXPECT_FALSE(Text("Main menu"));
        for (const Label* label : Menu()->Object().GetComponentsInChildren<Label>())
            EXPECT_FALSE(label->Overflows()) << label->Text();
        Back();
    }
    EXPECT_TRUE(Text("LevelName: Level_1"));
    EXPECT_FALSE(Menu()->Object().FindDescendant("BackButton")->IsActiveSelf());

    // Closing from a subpage takes the whole menu away rather than going up one level.
    Click("> Cards");
    Close();
    EXPECT_FALSE(Menu());
}

TEST_F(DeveloperMenu, ControlsThatNoPageUsesWorkToo) {
    StartAttached();
    Open();
    Menu()->CreatePage("Spare", nullptr, false);
    GameObject& list = Menu()->Object().GetComponentInChildren<DDMPage>()->ContentParent();
    const DDMContext context{*Menu(), list, *Data::Configs().DebugItems};
    std::string heard;
    // The generic callback serves both a checkbox's bool and a dropdown's index. Because each call
    // appends to one string, the final comparison also checks the order and the number of calls.
    const auto note = [&](const char* what) {
        return [&heard, what](auto value) { heard += fmt::format("{}={} ", what, value); };
    };
    DDMCheckboxSave::Create(context, "Box", true, note("box"), true, note("boxSave"));
    DDMDropdownSave::Create(context, "List", {"a", "b", "c"}, 1, note("list"), false, note("listSave"));
    EmptySubmenu::Create(context);

    Flip("Box");
    // This control holds two toggles and Flip takes the first, so the other is tapped by its
    // object name. Child 0 is the checkbox control, which was created first.
    Tap(*list.Child(0).FindDescendant("Save"));
    Choose("List", "c");
    Flip("List");
    // Both toggles of "Box" go from true to false, "c" is index 2 counted from zero, and the save
    // toggle of "List" goes from false to true. Creating the controls must not call back, or the
    // string would be longer.
    EXPECT_EQ(heard, "box=false boxSave=false list=2 listSave=true ");
    Click("> Test submenu");
    EXPECT_TRUE(Text("HUD") && Text("Do nothing"));
}

TEST_F(DeveloperMenu, GotoLevelRestartsThereAndIgnoresWhatIsNoLevel) {
    StartAttached();
    Place(1, {2, 4});
    Open();
    // The last one does not fit into a 32-bit int.
    for (const std::string_view nonsense : {"0", "-3", "", "99999999999"})
        Submit("Goto level: ", nonsense);
    EXPECT_EQ(Data::Meta().CurrentLevel.Value(), 1);

    Submit("Goto level: ", "2");
    // StartAttached has registered a map as Level_2, so there is a level to go to. The empty field
    // shows that the battle really began anew.
    Do("ready");
    EXPECT_EQ(Data::Battle().LoadedLevelName, "Level_2");
    EXPECT_EQ(Warriors(), "");
}

TEST_F(DeveloperMenu, ResettingTheLevelOrChangingASettingRestartsOnClosing) {
    StartAttached();
    const std::function<void()> changes[] = {
        [&] { Click("Reset level progress"); },
        [&] { Choose("Language", "German"); },
        [&] { Click("> Cheats"), Flip("Disable tutorials"); },
    };
    // One change per pass, so that a setting which fails to cause a restart is not covered by
    // another that does.
    for (const auto& change : changes) {
        Place(1, {2, 4});
        Open();
        change();
        // Level 1 on row 2, column 4: the battle is untouched for as long as the menu is open.
        EXPECT_EQ(Warriors(), "1@2,4");
        Close();
        Do("ready");
        EXPECT_EQ(Warriors(), "");
        Attach();
    }
    EXPECT_EQ(Publisher::Sdk::Current().getCurrentLanguage(), Publisher::Language::German);
    EXPECT_TRUE(Data::Debug().DisableTutorial.Value());
}

TEST_F(DeveloperMenu, AfterResetProgressTheNextStartIsANewGame) {
    StartAttached();
    // A player without hammers would pass the last check even if nothing had been reset.
    Data::Meta().HammersCount.Set(777);
    Place(1, {2, 4});
    Open();
    Click("Reset Progress");
    Close();
    Game().Wait(1);
    // The running battle outlives the reset, which shows after the restart.
    EXPECT_EQ(Warriors(), "1@2,4");

    Restart();
    EXPECT_EQ(Warriors(), "");
    EXPECT_EQ(Hammers(), 0);
}

TEST_F(DeveloperMenu, TheTimeScaleAlsoSpeedsUpTheBuildings) {
    StartAttached();
    const auto period = [] { return BattleWorld().GetFirst<BuildingProduceComponent>().ProduceTimeout; };
    const double normal = period();
    Open();
    Type("Timescale", "4");
    EXPECT_EQ(Time::Scale(), 4);
    // At scale 4 a building needs a quarter of its normal period.
    EXPECT_DOUBLE_EQ(period(), normal / 4);

    for (const char* nonsense : {"-2", "nan", "inf", "1e30"})
        Of<InputField>("Timescale").SetText(nonsense);
    EXPECT_EQ(Time::Scale(), 4);
    Type("Timescale", "0");
    EXPECT_EQ(Time::Scale(), 0);
    // A scale of zero stops time but leaves the period as scale 4 had set it, since dividing by
    // zero would give no usable period.
    EXPECT_DOUBLE_EQ(period(), normal / 4);
}

TEST_F(DeveloperMenu, TheConsoleFollowsTheLog) {
    StartAttached();
    // Messages below a warning would add lines and upset the count.
    Log::SetFilter(LogLevel::Warning);
    Log::Warning("before");
    Open();
    Click("Console");
    Log::Warning("after");
    Game().Frames(1);

    GameObject& console = Scene::Current().Find<DeveloperConsole>()->Object();
    const auto lines = console.FindDescendant("ContentRoot")->GetComponentsInChildren<Label>();
    ASSERT_EQ(lines.size(), 2);
    // The message logged last stands first. The size is asserted beforehand because both elements
    // are indexed.
    EXPECT_EQ(lines[0]->Text(), "after");
    EXPECT_TRUE(lines[1]->IsVisible());
    Tap(*console.FindDescendant("CloseButton"));
    EXPECT_FALSE(Scene::Current().Find<DeveloperConsole>());

    Click("Return x2 popup");
    EXPECT_TRUE(Service::UiManager().IsShown(Panels::ReturnScreen));
}

TEST(TypedAmounts, AreReadWithTheirSuffixes) {
    // Spaces, the case of the suffix and unknown letters do not matter, and a suffix may stand
    // before the digits. A minus sign is dropped, two points in a row give 0, and a text without
    // digits gives no value at all.
    const std::pair<const char*, double> cases[] = {{"1.5k", 1500}, {"2 M", 2e6},  {"3x", 3},   {"10k10", 1e4},
                                                    {"4b", 4e9},    {"t5.", 5e12}, {"1..5", 0}, {"-7", 7}};
    for (const auto& [text, amount] : cases)
        EXPECT_EQ(GetPriceFromString(text).value().Value(), amount) << text;
    EXPECT_FALSE(GetPriceFromString("lots"));
}

TEST_F(DeveloperMenu, GivesWealthWithinItsLimits) {
    StartAttached();
    const Meta& meta = Data::Meta();
    const double gold = Gold();
    const int crystals = meta.Crystals.CrystalsCount.Value();
    Open("Cheats");
    Submit("Add money:", "1.5k");
    Submit("Add hammer:", "2 M");
    // 305 nines times 1e12 is about 1e317, more than a double can hold, so the hammers stay at the
    // two million from before.
    Submit("Add hammer:", std::string(305, '9') + "t");
    EXPECT_EQ(Gold(), gold + 1500);
    EXPECT_EQ(Hammers(), 2e6);

    // 50 is accepted. The next would overflow an int on top of it, and the negative and the
    // fractional count are refused.
    for (const std::string_view count : {"50", "2147483647", "-9999", "1.5"})
        Submit("Add crystals:", count);
    // 20 is spent, which leaves 50 - 20 = 30 more than at the start. The negative count does
    // nothing, and the one that exceeds the balance brings up the popup.
    for (const std::string_view count : {"20", "-5", "9999"})
        Submit("Spend crystals:", count);
    EXPECT_EQ(meta.Crystals.CrystalsCount.Value(), crystals + 30);
    EXPECT_TRUE(Service::UiManager().IsShown(Panels::NotEnoughCrystalsPopup));

    // Unlike the crystals, the chest count is clamped to its range instead of refusing what lies
    // outside.
    Submit("Add free chest :", "2147483647");
    EXPECT_EQ(meta.ReadyChestInBank.Value(), RemoteConfigWrapper::MaxChestInBank());
    Submit("Add free chest :", "-99");
    EXPECT_EQ(meta.ReadyChestInBank.Value(), 0);
    Submit("Decrease free chest timer:", "100");
    EXPECT_NEAR(meta.BankTimer.CurrentBankTime.Value(), 100, 2);
}

TEST_F(DeveloperMenu, ChangesCards) {
    StartAttached();
    const CardsMeta& cards = Data::Meta().Cards;
    Open("Cards");
    Choose("Open card", "mill");
    Click("Open card");
    EXPECT_TRUE(cards.IsCardUnlocked("mill"));
    EXPECT_FALSE(cards.IsCardUnlocked("castle"));

    Choose("Add cards", "well");
    // One valid count, then one with a trailing letter, a fraction, and one that would leave 12 -
    // 13 = -1 cards.
    for (const std::string_view count : {"12", "12a", "1.5", "-13"})
        Submit("Add cards", count);
    EXPECT_EQ(cards.GetCardsCount("well"), 12);
    Choose("Set cards level", "well");
    // Levels outside the card's range are ignored here, whereas the cheat at the end of this test
    // stops at the highest level.
    for (const std::string_view level : {"3", "0", "9999"})
        Submit("Set cards level", level);
    EXPECT_EQ(cards.GetCardLevel("well").Value(), 3);
    // This button takes no card from a list, yet it unlocks "castle", which was still locked
    // above.
    Click("Unlock card");
    EXPECT_TRUE(cards.IsCardUnlocked("castle"));

    Back();
    Click("> Cheats");
    Submit("Increase building card level:", "9999");
    EXPECT_EQ(cards.GetCardLevel("mine").Value(), Data::Configs().CardsConfig->GetCardInfoById("mine")->MaxLevel());
}

TEST_F(DeveloperMenu, StartsShowsAndEndsOffers) {
    StartAttached();
    // No offer is chosen on the page, so the button is expected to act on the first one in the
    // config.
    const std::string id = Data::Configs().OfferConfig->AllOffers().front().Id;
    Open("Offers");
    Click("Activate Offer");
    EXPECT_TRUE(Data::Meta().Offers.IsOfferActive(id));
    Click("Show popup");
    EXPECT_TRUE(Service::UiManager().IsShown(Panels::OfferPopup));
    Click("Deactivate Offers");
    EXPECT_FALSE(Data::Meta().Offers.IsOfferActive(id));
}

TEST_F(DeveloperMenu, SwitchesOffWhatIsCostlyToDraw) {
    StartAttached();
    GameObject::Create("Light").AddComponent<Lighting>();
    const auto shownCanvases = [](bool inWorld) {
        std::vector<CanvasView> views;
        Ui::CollectViews(views);
        return std::ranges::count(views, inWorld, &CanvasView::InWorld);
    };
    Data::Debug().EnableDebugUi = true;
    Request(EnableDebugUiComponent{true});
    Open("Performance");
    const auto screens = shownCanvases(false);
    // Without a canvas in the world to begin with, finding none after the switch would prove
    // nothing.
    ASSERT_GT(shownCanvases(true), 0);

    for (const char* box : {"Fps On/Off", "Main ui on/off", "3d ui on/off", "Shadows on/off", "Limit FPS to 30"})
        Flip(box);
    EXPECT_TRUE(Data::Settings().FpsCounterEnabled.Value());
    // One screen canvas goes. The menu's own has to stay, because the boxes after "Main ui on/off"
    // are still tapped through it.
    EXPECT_EQ(shownCanvases(false), screens - 1);
    EXPECT_EQ(shownCanvases(true), 0);
    EXPECT_FALSE(Scene::Current().Find<Lighting>()->CastsShadows());
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
    EXPECT_FALSE(Data::Settings().FPS60Enabled.Value());
}

} // namespace
} // namespace Quillmere
