/*
 * Runs the panel framework inside a launched game, using small controllers that note what happens
 * to them in a tally held by Context. The fixture's constructor registers prefabs and a level
 * before launch; Start then launches and ties panel ids to prefabs and controller classes, so it
 * must come before Map, Open or Make. Open shows the popup and waits for its animation, while Make
 * builds loose objects from JSON for the tests of binds, widgets and layout. Tests act through Do
 * commands or input, advance the game by frames or seconds, then read the tally, the handles and
 * the logged errors, which Errors.Take() empties.
 */
#include "drive/UiQueries.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/audio/ButtonSound.h"
#include "game/config/UiPrefabs.h"
#include "game/frame/tables/Tables.h"
#include "game/services/Timer.h"
#include "game/ui/framework/BasePopup.h"
#include "game/ui/framework/FullScreenPanelController.h"
#include "game/ui/framework/TestSubpanel.h"
#include "game/ui/framework/UiComponents.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/framework/UiUtils.h"
#include "game/ui/meta/cards/CardViews.h"
#include "support/BattleTest.h"

namespace Quillmere {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// What the test's controllers have done. A module, so that it outlives them.
struct Tally {
    int Paid = 0;
    int Ticks = 0;
    // Each OnDeInit appends its own word and a space, so one string shows how often controllers
    // ended and in which order.
    std::string Ended;
};

// Gives a reference, so the controllers write into the object that the tests read, and a test can
// empty a field with std::exchange halfway through.
Tally& Done() {
    return Context::Get<Tally>();
}

// Leaves a bound button and a timer listener behind on purpose: its OnDeInit removes neither, so
// the tests show whether they end with their owner.
class PayButton final : public ISubpanelController {
    void OnInit() override {
        BindButton("Button", "Test_Pay", [] { ++Done().Paid; });
        // The listener is registered with this as its owner. If it outlived the subpanel, Ticks
        // would go on rising after the popup had gone.
        Service::Timer().AddUpdateListener({this, [] { ++Done().Ticks; }});
    }
    void OnDeInit() override { Done().Ended += "button "; }
};

class PayPopup final : public BasePopup {
public:
    void MakePreview() {
        // The flag has to be set before the update, because ShouldActivateEmptyButton answers from
        // it.
        _isPreview = true;
        UpdateEmptyButtonState();
    }

private:
    void OnInit() override {
        AddSubpanel<PayButton>("Pay");
        // The popup does not count as shown until this animation is over, which is why Open finds
        // IsShown false right after Show and then waits.
        StartShowAnimation();
    }
    void OnDeInit() override {
        Done().Ended += "popup ";
        // Hides the popup by name while it is already ending. The framework has to take this
        // repeated request without a second OnDeInit or a second hidden event.
        Service::UiManager().Hide(PopupName());
    }
    bool ShouldActivateEmptyButton() const override { return _isPreview; }

    bool _isPreview = false;
};

// A world panel whose subpanel is created under its own object, where PayPopup adds one that its
// prefab already contains.
class Floating final : public IPanelController {
    void OnInit() override { CreateSubpanel<PayButton>("Pay", Object()); }
    void OnDeInit() override { Done().Ended += "floating "; }
};

// Needs no behaviour of its own. Start maps it to two ids, so that two full screens can be open at
// once.
class Cover final : public FullScreenPanelController {};

// Tracked lets the fixture itself own event listeners: the tests pass this along with their
// lambdas.
class PanelFramework : public Testing::BattleTest, public Tracked {
protected:
    PanelFramework() {
        SetAsset("Test/Pay.json", R"({"name": "Pay", "Panel": {}, "Rect": [500, 180], "children": [
            {"name": "Button", "template": "Prefabs/Ui/Button"}]})");
        // Puts the Pay prefab into the popup's Body, which is where AddSubpanel("Pay") finds its
        // object.
        SetAsset("Test/Popup.json", R"({"template": "Prefabs/Ui/Popup",
            "change": {"Body": {"children": [{"template": "Test/Pay"}]}}})");
        SetLevel(R"({"biome": "Meadow", "map": ["+ + G + + + +", ". . . . . . .", ". . . . . . ."]})");
    }

    UiManager& Start() {
        Launch();
        Do("ready");
        // Floating creates its subpanel under this name, so the link must exist before a world
        // panel is shown.
        Data::Configs().Ui->SubpanelPrefabLinks["Pay"] = GameObjectLink("Test/Pay");
        Map<PayPopup>("Popup", "Test/Popup");
        Map<Floating>("Floating", "Prefabs/Ui/WorldPanel");
        Map<Cover>("Bank", "Prefabs/Ui/Screen");
        Map<Cover>("Library", "Prefabs/Ui/Screen");
        return Service::UiManager();
    }
    // A panel needs both halves under the same id: the link says which prefab to build, the
    // mapping which controller runs it. With the mapping gone, Show gives an empty handle and logs
    // an error.
    template <class T>
    static void Map(const std::string& id, std::string_view path) {
        Data::Configs().Ui->PanelPrefabLinks[id] = GameObjectLink(path);
        Service::UiManager().AddMapping<T>(id);
    }
    // Returns a handle and not a reference, so that callers can still ask about the popup after it
    // has been destroyed. The wait gives up after one second of game time.
    Handle<PayPopup> Open() {
        const auto popup = Service::UiManager().Show<PayPopup>("Popup");
        EXPECT_FALSE(popup->IsShown());
        EXPECT_TRUE(Game().WaitUntil([&] { return popup->IsShown(); }, 1));
        return popup;
    }
    // Each call overrides the same asset and builds from it under the UI root. The object takes
    // the name Made from the path, and the bind errors quote that name.
    static GameObject& Make(std::string json) {
        Resources::Override("Test/Made.json", std::move(json));
        return Template::Require("Test/Made").Instantiate(&Service::UiManager().RootTransform());
    }
};

TEST_F(PanelFramework, APopupIsShownOnceAndEndsOnceWithAllThatItStarted) {
    UiManager& ui = Start();
    std::string events;
    ui.EventPanelShown += {this, [&](IPanelController& panel) { events += "+" + panel.Id(); }};
    ui.EventPanelHidden += {this, [&](IPanelController& panel) { events += "-" + panel.Id(); }};
    const Handle<PayPopup> popup = Open();
    const Handle<GameObject> object = popup->Object();
    // Showing an id that is already open gives back the same controller and raises no second shown
    // event.
    EXPECT_EQ(ui.Show<PayPopup>("Popup"), popup);
    // Asking for an open panel as the wrong class throws; it does not come back empty.
    EXPECT_THROW(ui.TryGet<Cover>("Popup"), std::logic_error);
    EXPECT_THAT(Do("ui")["screens"].Dump(), HasSubstr("\"Popup\""));
    EXPECT_THAT(Do("ui")["buttons"].Dump(), HasSubstr(R"("id":"Test_Pay","panel":"Popup")"));

    Do("press BasePopup_CloseButton");
    EXPECT_TRUE(popup) << "it plays its animation first";
    Game().Wait(0.3);
    // Taken once the closing animation has had time to end. The frames that follow must add
    // nothing, or the timer listener has survived its subpanel.
    const int ticks = Done().Ticks;
    // One more request to hide, after the close button and the popup's own call in OnDeInit. The
    // single "-Popup" below shows that the extra ones change nothing.
    ui.Hide("Popup");
    Game().Frames(2);
    EXPECT_FALSE(popup || object);
    EXPECT_EQ(events, "+Popup-Popup");
    // The popup's OnDeInit runs before that of its subpanel, and both run once.
    EXPECT_EQ(Done().Ended, "popup button ");
    EXPECT_EQ(Done().Ticks, ticks);
}

TEST_F(PanelFramework, APopupWithoutItsContentOrCloseButtonIsLoggedAndStillShown) {
    // Content is renamed and CloseButton removed, so binding them fails. Three errors come from
    // two missing elements because CloseButton is looked up twice.
    SetAsset("Test/Bare.json", R"({"template": "Test/Popup", "change": {"Content": {"name": "Sheet"},
        "CloseButton": null}})");
    Start();
    Map<PayPopup>("Bare", "Test/Bare");
    const auto popup = Service::UiManager().Show<PayPopup>("Bare");
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("not contains bind name: Content"),
                                           HasSubstr("not contains bind name: CloseButton"),
                                           HasSubstr("not contains bind name: CloseButton")));
    EXPECT_TRUE(Game().WaitUntil([&] { return popup->IsShown(); }, 1));
}

TEST_F(PanelFramework, AClosingPopupIgnoresItsButtonsAndMakesWayForANewOne) {
    Start();
    const Handle<PayPopup> closing = Open();
    Do("press Test_Pay");
    closing->Close();
    // The button still exists during the closing animation, so the command finds it, but its
    // handler must not run: Paid stays at 1.
    Do("press Test_Pay");
    EXPECT_EQ(Done().Paid, 1);

    // The old popup has to be alive here, otherwise the next lines would not show that opening a
    // new one ends it early.
    ASSERT_TRUE(closing);
    const Handle<PayPopup> next = Open();
    EXPECT_FALSE(closing);
    Do("press Test_Pay");
    EXPECT_EQ(Done().Paid, 2);

    // Outside preview the empty button is inactive, and the command throws for a button that it
    // cannot press. After MakePreview the same press closes the popup.
    EXPECT_THROW(Do("press BasePopup_EmptyButton"), std::exception);
    next->MakePreview();
    Do("press BasePopup_EmptyButton");
    EXPECT_TRUE(next->IsClosing());
}

TEST_F(PanelFramework, TheTutorialsLockSilencesEveryButtonButTheListedOnes) {
    Start();
    const Handle<PayPopup> popup = Open();
    // The lock is plain battle data, so it takes effect on a popup that is already open.
    Data::Battle().UiButtons = {.UiButtonsDisabled = true, .UiButtonsExcludedFromDisable = {"Test_Pay"}};
    Do("press BasePopup_CloseButton");
    EXPECT_FALSE(popup->IsClosing());
    // A silenced press makes no click either. Taking the sounds also empties the record, so the
    // check further down hears just the second press.
    EXPECT_THAT(Game().Recorded().TakeSounds(), Not(Contains("ButtonClick")));
    Do("press Test_Pay");
    EXPECT_EQ(Done().Paid, 1);
    EXPECT_THAT(Game().Recorded().TakeSounds(), ElementsAre("ButtonClick"));
}

TEST_F(PanelFramework, AButtonSoundIsHeardAsAnInteractableButtonGoesDown) {
    Start();
    Open();
    const auto buttons = Drive::ShownButtons();
    const auto pay = std::ranges::find(buttons, "Test_Pay", &Drive::ShownButton::Id);
    Button* button = nullptr;
    // Drive::ShownButtons tells where the button is, but the test needs the widget itself, so it
    // searches for the ButtonAction with the same id and takes the Button beside it.
    for (const auto& action : Service::UiManager().RootTransform().GetComponentsInChildren<ButtonAction>())
        if (action->ButtonId == "Test_Pay")
            button = &action->Object().RequireComponent<Button>();
    ASSERT_TRUE(button);
    button->Object().AddComponent<ButtonSound>();

    // The silent case runs first. A frame passes after the switch so that the widget takes it in,
    // and the sounds are counted between Down and Up, which ties the click to the press and not to
    // the release.
    for (const bool isInteractable : {false, true}) {
        button->Interactable = isInteractable;
        Game().Frames(1);
        Game().Down(pay->Position);
        EXPECT_EQ(std::ranges::count(Game().Recorded().TakeSounds(), "ButtonClick"), isInteractable ? 1 : 0);
        Game().Up();
    }
}

TEST_F(PanelFramework, WorldPanelsEndWithTheirObjectOrTheLevelButSayNothingAtQuit) {
    UiManager& ui = Start();
    // World panels must not add to this count, so it is compared again after three of them have
    // been shown.
    const int screens = ui.ShownScreensCount();
    GameObject& host = GameObject::Create("Host");
    const auto released = ui.ShowWorld<Floating>("Floating", host, {1, 2, 3});
    const auto carried = ui.ShowWorld<Floating>("Floating", host, {});
    const auto last = ui.ShowWorld<Floating>("Floating", GameObject::Create("Other"), {});
    EXPECT_EQ(released->Object().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(ui.ShownScreensCount(), screens);

    // The second call gets a handle whose panel has already ended, and must do nothing. Otherwise
    // the tally would hold one more "floating button".
    ui.DeInitWorldPanel(released);
    ui.DeInitWorldPanel(released);
    // Ends the second panel along with the object that carries it. The third hangs on another
    // object and lives until DestroyAllPanels.
    host.Destroy();
    EXPECT_FALSE(carried);
    ui.DestroyAllPanels();
    EXPECT_FALSE(last);
    EXPECT_EQ(std::exchange(Done().Ended, {}), "floating button floating button floating button ");
    // DestroyAllPanels has dropped the mappings as well, so the id is unknown until it is mapped
    // again below.
    EXPECT_FALSE(ui.Show("Popup"));
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("Panel Popup not mapped to controller")));

    MapPanels(ui);
    Map<PayPopup>("Popup", "Test/Popup");
    const Handle<PayPopup> open = Open();
    Game().Game().Quit();
    EXPECT_FALSE(open);
    // At quit the popup is destroyed without its OnDeInit, so the tally stays empty.
    EXPECT_EQ(Done().Ended, "");
}

TEST_F(PanelFramework, TheFieldIsSilentUntilTheLastFullScreenHasGone) {
    UiManager& ui = Start();
    // Lets one frame pass before reading, so that the mixer has taken in the last Show or Hide.
    const auto fieldGain = [&] {
        Game().Frames(1);
        return AudioMixer::Current().Gain(AudioBus::Field);
    };
    const float usual = fieldGain();
    ui.Show("Library");
    ui.Show("Bank");
    // Hides the screen that was opened first while the other stays. The field must remain quiet,
    // so one screen closing is not enough to bring the sound back.
    ui.Hide("Library");
    EXPECT_LT(fieldGain(), usual);
    ui.Hide("Bank");
    EXPECT_EQ(fieldGain(), usual);
}

TEST_F(PanelFramework, ElementsAreFoundByNameAndAFailedBindIsHarmless) {
    Start();
    // Nested is a panel of its own, so its Text and Hidden do not belong to the outer one. Deep
    // does, although it is inactive and sits under a child without a name. "Text" therefore gives
    // "own", even though "inner" comes first.
    const Panel& panel = Panel::Of(Make(R"({"Panel": {"_links": {"Alias": "Deep"}}, "children": [
        {"name": "Nested", "Panel": {}, "children": [{"name": "Text", "Label": "inner"}, {"name": "Hidden"}]},
        {"children": [{"name": "Deep", "active": false, "children": [{"name": "Text", "Label": "own"}]}]},
        {"name": "Switch", "template": "Prefabs/Ui/Toggle"}]})"));
    EXPECT_EQ(panel.Bind<LabelBind>("Text").Text(), "own");
    EXPECT_EQ(panel.Element("Alias"), panel.Element("Deep"));
    EXPECT_FALSE(panel.HasObjectToBind("Hidden"));

    // A failed bind is logged once, when it is made. The object it returns can still be used, and
    // the two calls on it log nothing more.
    const auto missing = panel.Bind<LocalisedLabelBind>("Missing");
    missing.SetLocalisation("UI.LoadingScreen.Text", 1, "two");
    missing.SetAlpha(1);
    UiUtils::CreateActionBind(panel, "Text", "id", true).Triggered += {this, [] {}};
    EXPECT_THAT(Errors.Take(), ElementsAre("Panel Made not contains bind name: Missing",
                                           "Panel Made incorrect binding: Text to type Quillmere::ActionBind"));

    const auto toggle = panel.Bind<LocalisedToggleBind>("Switch");
    std::vector<bool> changes;
    toggle.EventValueChanged += {this, [&](bool on) { changes.push_back(on); }};
    // The second argument keeps the change from listeners: true is set silently and false is
    // heard. After the object is destroyed, a further SetValue reaches nobody, so the list holds
    // the single false.
    toggle.SetValue(true, true);
    toggle.SetValue(false, false);
    panel.Object().Destroy();
    Game().Frames(1);
    toggle.SetValue(true, false);
    EXPECT_THAT(changes, ElementsAre(false));
}

TEST_F(PanelFramework, AToggleTellsItsListenersBeforeItsKnobMoves) {
    Start();
    const Panel& panel = Panel::Of(Make(R"({"children": [{"name": "Switch", "template": "Prefabs/Ui/Toggle"}]})"));
    const auto toggle = panel.Bind<LocalisedToggleBind>("Switch");
    const Animator& knob = panel.Element("Switch")->RequireComponent<Animator>();
    std::vector<bool> knobWhenHeard;
    // The knob is read inside the listener because the order is the point: after the tap it would
    // read true in either order.
    toggle.EventValueChanged += {this, [&] { knobWhenHeard.push_back(knob.GetBool("value")); }};
    Do("tap 270 480");
    Game().Wait(0.5);
    EXPECT_THAT(knobWhenHeard, ElementsAre(false)) << "the listener runs while the knob is still off";
    EXPECT_TRUE(knob.GetBool("value"));
    EXPECT_EQ(knob.StateName(), "On");
}

TEST_F(PanelFramework, BindsPassValuesAndEventsBetweenAControllerAndItsWidgets) {
    Start();
    // The animation raises a marker with an id at 0.1 seconds and one without at 0.2. Slider
    // stands in the list without an AnimationMarkerTrigger, to give an empty slot.
    const Panel& panel = Panel::Of(Make(R"({"children": [
        {"name": "Slider", "template": "Prefabs/Ui/Slider", "CanvasGroup": {}},
        {"name": "List", "GameObjectArray": ["Marker", "Slider"]},
        {"name": "Marker", "AnimationMarkerTrigger": {},
         "Animator": {"states": {"Idle": {"length": 1, "events": [[0.1, "TriggerWithId", "other"], [0.2, "Trigger"]]}}}}]})"));

    panel.Bind<SliderBind>("Slider").SetValue(0.25f);
    panel.Bind<CanvasGroupBind>("Slider").SetAlpha(0.5f);
    // Read through fresh binds, which shows that the values live in the widgets and not in the
    // bind that set them.
    EXPECT_EQ(panel.Bind<SliderBind>("Slider").Value(), 0.25f);
    EXPECT_EQ(panel.Bind<CanvasGroupBind>("Slider").Alpha(), 0.5f);

    const auto markers = panel.Bind<GameObjectArrayBind>("List").GetComponents<AnimationMarkerTrigger>();
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_TRUE(markers[0] && !markers[1]) << "an object without the component keeps its slot";

    int marks = 0;
    panel.Bind<AnimationMarkerBind>("Marker").Triggered += {this, [&] { ++marks; }};
    Game().Wait(0.3);
    // Both markers have passed by 0.3 seconds, yet the count is 1: this bind does not pass on the
    // marker that carries an id.
    EXPECT_EQ(marks, 1);
}

TEST_F(PanelFramework, TheSampleSubpanelCountsAndSwitchesTheSounds) {
    Start();
    Panel& panel = Panel::Of(Make(R"({"Rect": [1000, 1000], "children": [
        {"name": "AddButton", "template": "Prefabs/Ui/Button", "Rect": ["center", 0, 400, 300, 150]},
        {"name": "SubtractButton", "template": "Prefabs/Ui/Button", "Rect": ["center", 0, 200, 300, 150]},
        {"name": "ShowButton", "template": "Prefabs/Ui/Button", "Rect": ["center", 0, -200, 300, 150]},
        {"name": "HideButton", "template": "Prefabs/Ui/Button", "Rect": ["center", 0, -400, 300, 150]},
        {"name": "TestInput", "template": "Prefabs/Ui/InputField"},
        {"name": "CounterLabel", "Label": "0"}, {"name": "TestObject"}]})"));
    const Handle<TestSubpanel> sample = PanelController::Attach<TestSubpanel>(panel);
    Game().Frames(1);
    // From "0", two additions and one subtraction leave 1. Hide then switches off both the object
    // and the sound setting.
    for (const char* button : {"Add", "Add", "Subtract", "Hide"})
        Do(fmt::format("press TestSubpanel_{}", button));
    EXPECT_EQ(panel.Bind<LabelBind>("CounterLabel").Text(), "1");
    EXPECT_FALSE(panel.Element("TestObject")->IsActiveSelf() || Data::Settings().SoundEnabled.Value());

    const auto input = panel.Bind<InputBind>("TestInput");
    std::string heard;
    input.Changed += {this, [&](const std::string& text) { heard += "changed " + text; }};
    input.Submited += {this, [&](const std::string& text) { heard += ", submitted " + text; }};
    // The tap gives the field the focus, without which the typed text would not reach it. A frame
    // after each input lets it be handled before the next.
    Do("tap 270 480");
    Input::PushText("a");
    Game().Frames(1);
    Input::PushKey(Key::Enter);
    Game().Frames(1);
    EXPECT_EQ(heard, "changed a, submitted a");

    const Handle<GameObject> object = &panel.Object();
    sample->DeInit();
    Game().Frames(1);
    EXPECT_FALSE(sample || object) << "it takes the object that it was attached to with it";
}

// Nothing makes a bare card view; one that is made all the same says so when it starts and when it ends, and harms
// nothing else.
TEST_F(PanelFramework, ABareCardViewIsAnErrorToStartAndToEnd) {
    Start();
    Panel& panel = Panel::Of(Make(R"({"Rect": [100, 100]})"));
    const Handle<CardBase> card = PanelController::Attach<CardBase>(panel);
    // Taking the errors here leaves the record empty, so the same message found after DeInit must
    // come from the ending.
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("CardBase is not implemented")));
    ASSERT_TRUE(card);
    card->DeInit();
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("CardBase is not implemented")));
    Game().Frames(1);
    EXPECT_FALSE(card);
    EXPECT_TRUE(panel.Object().IsActiveSelf()) << "the panel it was attached to stays";
}

TEST_F(PanelFramework, ScrollTargetsStayInRange) {
    Start();
    // The view is 1000 high and the list 3000, so 2000 can be scrolled, with 1 at the top and 0 at
    // the bottom. Middle's upper edge lies 1400 down: 1 - 1400 / 2000 = 0.3. Last's lies 2800
    // down, which would give -0.4 and is held at 0.
    GameObject& list = Make(R"({"Rect": [500, 1000], "ScrollView": "List", "children": [
        {"name": "List", "Rect": [500, 3000], "children": [
            {"name": "Middle", "Rect": [500, 200]}, {"name": "Last", "Rect": ["bottom", 0, 100, 500, 200]}]}]})");
    Ui::ForceLayout();
    const auto& view = list.RequireComponent<ScrollView>();
    EXPECT_NEAR(UiUtils::GetTargetCenter(view, *list.FindDescendant("Middle")), 0.5f, 0.001f);
    EXPECT_NEAR(UiUtils::GetTargetTop(view, *list.FindDescendant("Middle")), 0.3f, 0.001f);
    EXPECT_EQ(UiUtils::GetTargetTop(view, *list.FindDescendant("Last")), 0);

    // With the list as high as the view the scroll range is zero, so there is nothing to divide by
    // and the result is fixed at 1.
    view.Content().SetSize({500, 1000});
    Ui::ForceLayout();
    EXPECT_EQ(UiUtils::GetTargetTop(view, *list.FindDescendant("Last")), 1) << "there is nothing to scroll";
}

TEST_F(PanelFramework, ATallScreenThatReportsNoCutOutIsGivenOneAndRoomForTheBanner) {
    // Has to be set before Start, since the game is launched with these options.
    Options.Outside.Display = {.Pixels = {1080, 2400}, .Density = 480};
    Start();
    const GameObject& frame = Make(R"({"AdjustToSafeArea": {"align": "Stretch", "canHaveLumoraBanner": true}})");
    Game().Frames(1);
    const Rect area = Ui::ScreenRect(frame).value();
    // Both edges carry the same offset of 100.49, so the area is 2196 - 300 = 1896 high on a
    // screen of 2400.
    EXPECT_NEAR(area.Min.y, 100.49f + 300, 0.1f);
    EXPECT_NEAR(area.Max.y, 100.49f + 2196, 0.1f);
}

} // namespace
} // namespace Quillmere
