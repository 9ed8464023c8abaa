/*
 * Checks where layout puts rectangles, in whole pixels measured from the lower left corner of the
 * screen. Each test shows objects from JSON, lets a step or ForceLayout bring the layout up to
 * date and compares boxes worked out by hand. Changes to the screen, the tree or a position are
 * followed by another such update, because boxes read earlier would be out of date.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/graphics/Label.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

using LayoutTest = Testing::UiTest;

TEST_F(LayoutTest, EveryFormOfARectLandsWhereItSays) {
    // The offset leads from the anchor to the middle of the rect: topLeft with 120, -70 and 200 x
    // 100 gives left 120 - 100 = 20 and bottom 1920 - 70 - 50 = 1800. Four insets after "fill" are
    // left, top, right, bottom, so 10, 20, 30, 40 leaves a width of 1080 - 40 and a bottom of 40.
    const std::pair<std::string, Box> cases[] = {
        {R"([200, 100])", {440, 910, 200, 100}},
        {R"([10, -20, 200, 100])", {450, 890, 200, 100}},
        {R"(["topLeft", 120, -70, 200, 100])", {20, 1800, 200, 100}},
        {R"("fill")", {0, 0, 1080, 1920}},
        {R"(["fill", 10, 20])", {10, 20, 1060, 1880}},
        {R"(["fill", 10, 20, 30, 40])", {10, 40, 1040, 1860}},
        {R"(["fillBottom", 0, 60, -40, 100])", {20, 10, 1040, 100}},
        {R"({"anchor": "fillTop", "pivot": "topLeft", "size": [0, 100], "inset": [10, 0, 30, 0]})",
         {10, 1820, 1040, 100}},
        {R"({"anchor": [0.5, 0, 1, 0.25]})", {540, 0, 540, 480}}};
    for (const auto& [rect, box] : cases)
        EXPECT_EQ(BoxOf(Show(R"({"Rect": )" + rect + "}")), box) << rect;

    // The size 500 x 180 comes from the template, as the rect here gives just anchor and offset.
    EXPECT_EQ(BoxOf(Show(R"({"template": "Prefabs/Ui/Button", "Rect": ["bottom", 0, 90]})")), (Box{290, 0, 500, 180}));
    EXPECT_THAT([&] { Show(R"({"Rect": [1, 2, 3]})"); }, testing::ThrowsMessage<ContentError>(HasSubstr("/Rect")));
    EXPECT_THAT([&] { Show(R"({"Plate": "button mauve"})"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("mauve")));
}

TEST_F(LayoutTest, AScreenCanvasIs1080UnitsWideOr1920TallWhereTheScreenIsSquatter) {
    // A 768 x 1024 screen is wider than 9:16, so the height becomes 1920 units and the width 768 *
    // 1920 / 1024 = 1440. On a narrower one the width stays 1080 and the height grows.
    const std::pair<Vector2Int, Vector2> cases[] = {{{540, 960}, {1080, 1920}},
                                                    {{1080, 2400}, {1080, 2400}},
                                                    {{768, 1024}, {1440, 1920}},
                                                    {{1200, 1200}, {1920, 1920}}};
    GameObject& whole = Show(R"({"Rect": "fill"})");
    for (const auto& [pixels, units] : cases) {
        Screen::SetMetrics({.Pixels = pixels});
        Step();
        EXPECT_EQ(Root->RequireComponent<RectTransform>().Size(), units) << pixels.x << "x" << pixels.y;
        // The box is in pixels, so it follows the screen while the size above is in units.
        EXPECT_EQ(BoxOf(whole), (Box{0, 0, pixels.x, pixels.y}));
    }
}

TEST_F(LayoutTest, ShrinkMakesAChildSmallerUntilItFitsAndNeverLarger) {
    // Tall needs 800 of 400 units in height, hence the factor 0.5 for both sides: 150 x 400 around
    // the middle. Small fits and keeps its size.
    Show(R"({"name": "Room", "Rect": [600, 400], "Shrink": {}, "children": [
        {"name": "Tall", "Rect": [300, 800]}, {"name": "Small", "Rect": [100, 100]}]})");
    EXPECT_EQ(BoxOf("Tall"), (Box{465, 760, 150, 400}));
    EXPECT_EQ(BoxOf("Small"), (Box{490, 910, 100, 100}));

    Get<RectTransform>("Room").SetSize({600, 1600});
    Step();
    EXPECT_EQ(BoxOf("Tall"), (Box{390, 560, 300, 800}));
}

TEST_F(LayoutTest, APositionThatIsSetDirectlySticksAndStillFollowsItsAnchor) {
    Show(R"({"name": "Group", "children": [{"name": "Icon", "Rect": ["top", 0, -100, 100, 100]}]})");
    EXPECT_EQ(BoxOf("Icon"), (Box{490, 1770, 100, 100}));

    // The new place is kept as an offset from the top anchor: the middle of 1920 lies 960 below
    // it. On a screen 2400 tall the icon's middle is then at 2400 - 960 = 1440, and its bottom, at
    // twice the size, at 1340.
    Named("Icon").SetLocalPosition({200, 0, 0});
    Named("Icon").SetLocalScale(Vector3(2));
    Step(2);
    EXPECT_EQ(BoxOf("Icon"), (Box{640, 860, 200, 200}));
    EXPECT_EQ(Get<RectTransform>("Icon").AnchoredPosition(), Vector2(200, -960));

    Screen::SetMetrics({.Pixels = {1080, 2400}});
    Step();
    EXPECT_EQ(BoxOf("Icon"), (Box{640, 1340, 200, 200}));

    const Vector3 before = Named("Icon").Position();
    Named("Icon").SetParent(&Show(R"({"Rect": [50, 50, 10, 10]})"), Keep::WorldPose);
    Step();
    EXPECT_EQ(Named("Icon").Position(), before);
}

TEST_F(LayoutTest, AScreenCanvasCoversWhatItsCameraSeesWhereverThatGoes) {
    Camera& camera = Make(R"({"Camera": {"orthographic": true}})").RequireComponent<Camera>();
    Root->RequireComponent<Canvas>().SetWorldCamera(&camera);
    // Covers the last tenth of the screen in both directions, so its corners lie at 0.9 and 1 in
    // the viewport however the camera is turned.
    Show(R"({"name": "Corner", "Rect": ["topRight", -54, -96, 108, 192]})");
    camera.Object().SetPosition({3, 20, -9});
    camera.Object().SetRotation(Euler({50, 0, 0}));
    camera.OrthographicSize = 8;
    Step();

    const auto corners = Get<RectTransform>("Corner").WorldCorners();
    EXPECT_LT(glm::distance(Vector2(camera.WorldToViewportPoint(corners[0])), Vector2(0.9f)), 1e-4f);
    EXPECT_LT(glm::distance(Vector2(camera.WorldToViewportPoint(corners[2])), Vector2(1)), 1e-4f);
    EXPECT_EQ(BoxOf("Corner"), (Box{972, 1728, 108, 192}));
}

TEST_F(LayoutTest, NestedGroupsSizeThemselvesAndFollowTheirChildren) {
    Show(R"({"name": "List", "Rect": {"anchor": "top", "pivot": "top", "size": [700, 0]},
        "Column": {"spacing": 10, "padding": 20, "fit": "height", "stretch": true}, "children": [
        {"name": "Head", "Rect": [0, 50], "Row": {"spacing": 10, "align": "left"}, "children": [
            {"name": "Fixed", "Rect": [100, 30]}, {"name": "Growing", "Rect": {"size": [0, 50], "grow": 1}},
            {"name": "Free", "Rect": {"size": 10, "free": true}}]},
        {"name": "Cards", "Grid": {"cell": [200, 100], "spacing": 20, "fit": "height"}, "children": [
            {"name": "A", "Rect": {}}, {"Rect": {}}, {"Rect": {}}, {"name": "D", "Rect": {}}]}]})");
    // Three cells and two gaps take 640 of the 660 units inside the padding, so four cards need
    // two rows, 220 tall. The list is 20 + 50 + 10 + 220 + 20 = 320. Growing gets 660 - 100 - 10 =
    // 550, since Free takes no part in the row.
    EXPECT_EQ(BoxOf("List"), (Box{190, 1600, 700, 320}));
    EXPECT_EQ(BoxOf("Fixed"), (Box{210, 1860, 100, 30}));
    EXPECT_EQ(BoxOf("Growing"), (Box{320, 1850, 550, 50}));
    EXPECT_EQ(BoxOf("Free"), (Box{535, 1870, 10, 10}));
    EXPECT_EQ(BoxOf("A"), (Box{220, 1740, 200, 100}));
    // D is alone in the second row, which is centered.
    EXPECT_EQ(BoxOf("D"), (Box{440, 1620, 200, 100}));

    // Three cards are left for one row, which takes 120 off the list. An inactive child takes no
    // cell.
    Named("A").SetActive(false);
    Ui::ForceLayout();
    EXPECT_EQ(BoxOf("List"), (Box{190, 1720, 700, 200}));

    Named("Head").Destroy();
    Ui::ForceLayout();
    EXPECT_EQ(BoxOf("D"), (Box{660, 1800, 200, 100}));
}

TEST_F(LayoutTest, ARowGrowsWithItsTextAlsoWhenThatChangedWhileItWasHidden) {
    Show(R"({"name": "Pill", "Rect": [0, 60], "Row": {"padding": [30, 0], "fit": "width"}, "children": [
        {"name": "Text", "Label": {"text": "1", "fit": "width"}}]})");
    const int narrow = BoxOf("Pill")[2];
    Named("Pill").SetActive(false);
    // The text changes while the pill is inactive, so the new width has to be noticed when it is
    // shown again.
    Get<Label>("Text").SetText("1234567");
    Step();
    Named("Pill").SetActive(true);
    Step();
    EXPECT_GT(BoxOf("Pill")[2], narrow + 100);
    // The padding of 30 applies on both sides.
    EXPECT_EQ(BoxOf("Pill")[2], BoxOf("Text")[2] + 60);
    EXPECT_EQ(Get<Label>("Text").Layout().Size(), 46);
}

TEST_F(LayoutTest, AClipMovesAnObjectFromWhereTheLayoutPutsIt) {
    Show(R"({"Row": 0, "children": [{"name": "First", "Rect": [100, 100]}, {"name": "Lifted", "Rect": [100, 100],
        "Animator": {"states": {"Up": {"tracks": {"at": [[0, [0, 30, 0]]]}}}}}]})");
    // The row puts the object at a bottom of 910 and the clip adds 30. When First goes, the row
    // moves it from 540 to 490, and the clip must not hold it at the old place.
    EXPECT_EQ(BoxOf("Lifted"), (Box{540, 940, 100, 100}));
    Named("First").Destroy();
    Step(2);
    EXPECT_EQ(BoxOf("Lifted"), (Box{490, 940, 100, 100}));
}

} // namespace
