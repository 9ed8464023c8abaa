/*
 * Drives buttons, lists, toggles, sliders, input fields and dropdowns with pointer and key events
 * and checks what they report. Events go in through the helpers of the base fixture, one per
 * frame; handlers subscribed under Listening count clicks or collect values. Ui::ButtonAt and
 * Ui::IsOverUi are asked about a point without pressing there. Waits let animations and scrolling
 * come to rest before places are compared.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"

using namespace Engine;

namespace {

class WidgetTest : public Testing::UiTest {
protected:
    void CountClicks(Button& button) {
        button.Clicked += {Listening, [this] { ++Clicks; }};
    }

    // A window 400 tall onto 1000 units, with the button "First" at its top and "Last" at its bottom.
    ScrollView& ShowList() {
        // Spacing and padding are set to 0 so that the content is exactly 200 + 600 + 200 units,
        // which leaves 600 to scroll.
        GameObject& list = Show(R"({"template": "Prefabs/Ui/ScrollList", "with": {"spacing": 0, "padding": 0},
            "Rect": ["center", 0, 0, 400, 400], "change": {"ContentRoot": {"children": [
                {"name": "First", "Rect": [400, 200], "Button": {}}, {"Rect": [400, 600]},
                {"name": "Last", "Rect": [400, 200], "Button": {}}]}}})");
        CountClicks(Get<Button>("First"));
        return list.RequireComponent<ScrollView>();
    }

    int Clicks = 0;
};

TEST_F(WidgetTest, AClickIsAPressAndAReleaseOnTheSameResponsiveButton) {
    Button& button =
        Show(R"({"name": "Go", "template": "Prefabs/Ui/Button", "CanvasGroup": {}})").RequireComponent<Button>();
    CountClicks(button);
    int downs = 0;
    button.PointerDown += {Listening, [&] { ++downs; }};
    const Vector2 on = Middle("Go"), off(10, 10);

    Point(Kind::Down, on);
    EXPECT_EQ(std::pair(downs, Clicks), std::pair(1, 0));
    // Moving a little between press and release still clicks, as both points lie on the button.
    Point(Kind::Up, on + 40.0f);
    EXPECT_EQ(Clicks, 1);

    // Neither leaving the button, nor arriving from outside, nor a cancel makes a click. Two of
    // these presses start on the button, which brings downs to 3; the taps while it or its group
    // is not interactable add nothing.
    Point(Kind::Down, on);
    Point(Kind::Up, off);
    Point(Kind::Down, off);
    Point(Kind::Up, on);
    Point(Kind::Down, on);
    Point(Kind::Cancel, on);
    button.Interactable = false;
    Tap(on);
    button.Interactable = true;
    Get<CanvasGroup>("Go").Interactable = false;
    Tap(on);
    EXPECT_EQ(std::pair(downs, Clicks), std::pair(3, 1));
    // A button that does not respond still keeps the pointer from what lies behind it, until its
    // group lets the pointer through.
    EXPECT_TRUE(Ui::IsOverUi(on));

    Get<CanvasGroup>("Go").BlocksPointer = false;
    EXPECT_FALSE(Ui::IsOverUi(on));
}

TEST_F(WidgetTest, AHandlerMayDestroyItsOwnButton) {
    for (const auto event : {&Button::PointerDown, &Button::Clicked}) {
        GameObject& object = Show(R"({"Button": {}})");
        // The handler is subscribed under the object it destroys, so its own subscription ends
        // while the event is still being raised. With PointerDown, the release then arrives for a
        // button that is gone.
        object.RequireComponent<Button>().*event += {object, [&] { object.Destroy(); }};
        Tap({500, 500});
        EXPECT_EQ(Root->ChildCount(), 0);
    }
}

TEST_F(WidgetTest, APopupBlocksWhatLiesBelowItWhilePicturesDoNot) {
    Show(R"({"name": "Below", "Rect": ["bottom", 0, 100, 200, 100], "Button": {}})");
    // Plate and label cover the button but take no pointer, so the button below is still found.
    Show(R"({"Plate": "dimmer", "Label": "Only a picture"})");
    EXPECT_EQ(Ui::ButtonAt(Middle("Below")), &Get<Button>("Below"));
    EXPECT_FALSE(Ui::IsOverUi({10, 10}));

    Show(R"({"template": "Prefabs/Ui/Popup"})");
    Animator& animator = Get<Animator>("PopupAnimator");
    animator.SetTrigger("Show");
    Wait(0.5f);
    EXPECT_TRUE(animator.IsStateActive("PopupIdle"));
    EXPECT_EQ(Ui::ButtonAt(Middle("Below")), &Get<Button>("EmptyButton"));
    // Content is no button, yet it hides EmptyButton behind it, so a tap there does not reach it.
    EXPECT_EQ(Ui::ButtonAt(Middle("Content")), nullptr);
    EXPECT_EQ(Ui::ButtonAt(Middle("CloseButton")), &Get<Button>("CloseButton"));

    Named("EmptyButton").SetActive(false);
    // The popup keeps blocking what is below even without that button.
    EXPECT_EQ(Ui::ButtonAt(Middle("Below")), nullptr);
    animator.SetTrigger("Hide");
    Wait(0.25f);
    EXPECT_TRUE(animator.IsStateActive("Closed"));
}

TEST_F(WidgetTest, WorldButtonsAreHitWhereTheCameraShowsThemNearestFirstAndBelowTheScreen) {
    const Camera& camera =
        Make(R"({"at": [0, 20, -17], "turn": [50, 0, 0], "Camera": {"fieldOfView": 30}})").RequireComponent<Camera>();
    const auto panelAt = [&](Vector3 position) -> Button& {
        // 100 units at a scale of 0.01 make a panel one unit wide, so the near one reaches from x
        // = 1.5 to 2.5. That is why 2.45 hits it and 2.55 does not.
        GameObject& panel = Make(R"({"layer": 6, "scale": 0.01, "turn": [50, 0, 0], "Canvas": {"world": true},
            "children": [{"Rect": [100, 100], "Button": {}}]})");
        panel.SetPosition(position);
        return *panel.GetComponentInChildren<Button>();
    };
    Button& near = panelAt({2, 0, 3});
    Button& far = panelAt({2, 0, 3.4f});
    CountClicks(near);

    // Both panels cover this point, and the nearer one has to get the click.
    Tap(camera.WorldToScreenPoint({2.45f, 0, 3.2f}));
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Ui::ButtonAt(camera.WorldToScreenPoint({2.55f, 0, 3.2f})), nullptr);
    EXPECT_EQ(Ui::ButtonAt(camera.WorldToScreenPoint({2, 0, 3.9f})), &far);

    // Anything on the screen canvas that takes the pointer comes before the panels in the world.
    Show(R"({"Target": {}})");
    EXPECT_EQ(Ui::ButtonAt(camera.WorldToScreenPoint({2, 0, 3})), nullptr);
}

TEST_F(WidgetTest, ADragScrollsInsteadOfClickingThenGlidesAndSpringsBack) {
    ScrollView& list = ShowList();
    const Vector2 start = Middle("First");
    // Last lies below the window and is cut off by its mask, so it cannot be hit.
    EXPECT_FALSE(Ui::IsOverUi(Middle("Last")));
    // Eight units are still a click; 90 are a drag, which moves the list by the same amount and
    // takes the click from the button.
    Pull(start, {0, 8});
    Point(Kind::Up, start);
    EXPECT_EQ(Clicks, 1);

    Pull(start, {0, 90});
    EXPECT_NEAR(Middle("First").y, start.y + 90, 0.01f);
    Point(Kind::Up, start + Vector2(0, 90));
    Wait(3);
    EXPECT_EQ(Clicks, 1);
    // The drag itself gave 90, so the rest comes from the speed the list had at release.
    EXPECT_GT(list.Offset(), 150);

    Pull(start, {0, 800});
    // While it is held, the list can be pulled past its end. After release it returns to 600, the
    // bottom, where the normalized position is 0.
    EXPECT_GT(list.Offset(), list.Range());
    Point(Kind::Up, start + Vector2(0, 800));
    Wait(2);
    EXPECT_EQ(list.Offset(), 600);
    EXPECT_EQ(list.VerticalNormalizedPosition(), 0);
    EXPECT_EQ(Ui::ButtonAt(Middle("Last")), &Get<Button>("Last"));

    Named("First").Destroy();
    Wait(1);
    // The content is now 800 tall, so the old offset of 600 is too far and the list settles with
    // Last at the window's bottom, 960 - 200 = 760.
    EXPECT_EQ(BoxOf("Last"), (Box{340, 760, 400, 200}));
}

TEST_F(WidgetTest, ADisabledScrollViewStaysPutButKeepsItsButtonsAndItsMask) {
    ScrollView& list = ShowList();
    list.SetEnabled(false);
    // With scrolling off, no drag takes the press over, so 60 units of movement still end in a
    // click.
    Pull(Middle("First"), {0, 60});
    Point(Kind::Up, Middle("First"));
    EXPECT_EQ(list.Offset(), 0);
    EXPECT_EQ(Clicks, 1);
    EXPECT_FALSE(Ui::IsOverUi(Middle("Last")));

    list.SetVerticalNormalizedPosition(0.25f);
    // A position of 0.25 is an offset of 0.75 * 600 = 450, and First started with its bottom at
    // 960.
    EXPECT_EQ(BoxOf("First")[1], 960 + 450);
}

TEST_F(WidgetTest, TogglesAndSlidersReportOnlyChanges) {
    Show(R"({"name": "Box", "template": "Prefabs/Ui/Checkbox", "Rect": ["center", 0, 300]})");
    std::vector<bool> heard;
    Get<Toggle>("Box").ValueChanged += {Listening, [&](bool on) { heard.push_back(on); }};
    Tap(Middle("Box"));
    EXPECT_TRUE(Named("Tick").IsActiveSelf());
    // Setting the value it already has reports nothing, and neither does the silent setter, which
    // still updates the tick.
    Get<Toggle>("Box").SetOn(true);
    Get<Toggle>("Box").SetOnWithoutNotify(false);
    EXPECT_EQ(heard, std::vector{true});
    EXPECT_FALSE(Named("Tick").IsActiveSelf());

    Slider& slider = Show(R"({"template": "Prefabs/Ui/Slider"})").RequireComponent<Slider>();
    // From the middle, 125 to the right gives 0.75. The pointer is 200 off the slider by then, so
    // a drag goes on outside it, and a release far to the right ends at 1.
    Pull({540, 960}, {125, 200});
    EXPECT_NEAR(Get<Image>("Fill").FillAmount(), 0.75f, 1e-4f);
    EXPECT_NEAR(Middle("Knob").x, 665, 0.01f);
    Point(Kind::Up, {2000, 0});
    EXPECT_EQ(slider.Value(), 1);
    slider.Interactable = false;
    EXPECT_FALSE(Ui::IsOverUi({540, 960}));
}

TEST_F(WidgetTest, AnInputFieldTakesOnlyItsKindOfTextAndOnlyWhileItIsEdited) {
    using enum InputField::ContentType;
    InputField& field = Show(R"({"template": "Prefabs/Ui/InputField"})").RequireComponent<InputField>();
    std::string submitted;
    field.EditEnded += {Listening, [&](const std::string& text) { submitted = text; }};
    for (const auto& [kind, text] :
         {std::pair(Standard, "-1a.2-.34"), {IntegerNumber, "-123"}, {DecimalNumber, "-1.23"}}) {
        field.Accepts = kind;
        field.SetText("");
        // Typed while the field is not edited, so the 7 must not turn up in the result.
        Input::PushText("7");
        Tap({10, 10});
        Tap({540, 960});
        // The integer kind keeps -1234 and the decimal kind -1.234: a second sign or point is
        // dropped. Backspace then takes the last character, which in the standard kind is the
        // two-byte one, removed whole.
        Input::PushText("-1a.2-.34\xC3\xA9");
        Step();
        Input::PushKey(Key::Backspace);
        Step();
        Tap({10, 10});
        EXPECT_EQ(submitted, text);
        EXPECT_EQ(Get<Label>("Typed").Text(), text);
    }
}

TEST_F(WidgetTest, ADropdownOpensInFrontAndClosesWithAChoiceOrWithItsOwner) {
    Dropdown& dropdown = Show(R"({"template": "Prefabs/Ui/Dropdown"})").RequireComponent<Dropdown>();
    dropdown.SetOptions({"One", "Two", "Three"});
    std::vector<int> heard;
    dropdown.ValueChanged += {Listening, [&](int index) { heard.push_back(index); }};

    Tap({540, 960});
    ASSERT_EQ(Named("ContentRoot").ChildCount(), 3);
    Tap(Ui::ScreenRect(Named("ContentRoot").Child(2))->Center());
    EXPECT_EQ(heard, std::vector{2});
    EXPECT_EQ(Get<Label>("Chosen").Text(), "Three");
    // The open list was a child of the canvas, beside the dropdown, and has gone with the choice.
    EXPECT_EQ(Root->ChildCount(), 1);

    Tap({540, 960});
    // The list does not lie below the dropdown in the tree, so it has to be closed when its owner
    // is destroyed while it is open.
    dropdown.Object().Destroy();
    EXPECT_EQ(Root->ChildCount(), 0);
}

} // namespace
