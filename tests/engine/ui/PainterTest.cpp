/*
 * Paints the scene into a draw list and measures the triangles instead of comparing pictures. The
 * fixture itself is the sprite source, so no real sprites are needed; Coverage paints anew and
 * sums up the area, weighted by opacity. Gaps lower that sum and overlaps raise it, so a single
 * number shows both.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/graphics/Image.h"

using namespace Engine;

namespace {

class PainterTest : public Testing::UiTest, SpriteSource {
protected:
    void Paint() { _painter.Paint(*this, List); }

    // The square pixels that all triangles cover, each weighted by its opacity.
    float Coverage() {
        Paint();
        float area = 0;
        for (std::size_t i = 0; i < List.Indices.size(); i += 3) {
            const UiVertex &a = List.Vertices[List.Indices[i]], &b = List.Vertices[List.Indices[i + 1]],
                           &c = List.Vertices[List.Indices[i + 2]];
            // Two sides of the triangle span a parallelogram of twice its area, hence the half
            // below. The absolute value is needed because mirrored objects turn their triangles
            // the other way round.
            const Placement sides{{}, b.Position - a.Position, c.Position - a.Position};
            area += std::abs(sides.Area()) / 2 * static_cast<float>(a.Color.a + b.Color.a + c.Color.a) / (3 * 255);
        }
        return area;
    }

    UiDrawList List;

private:
    // Square pictures, on the page that the path's length gives.
    std::optional<SpriteRegion> Find(std::string_view path, float) override {
        // "a" and "b" share page 1 while "cc" is on page 2, so a test picks the page by the length
        // of the name.
        return SpriteRegion{static_cast<int>(path.size()), {0, 0}, {1, 1}};
    }

    UiPainter _painter;
};

TEST_F(PainterTest, ShapesCoverTheirAreaExactlyOnce) {
    // Rounded corners lose (4 - Pi) * 50 * 50. The unstretched square image fits as 200 x 200. The
    // dial covers 225 degrees: half the rect, 40000, and a triangle of 100 * 100 / 2. Nested
    // groups multiply: 80000 * 0.5 plus 80000 * 0.25. Nested masks leave their overlap, 200 x 200.
    const std::pair<std::string, float> cases[] = {
        {R"("Plate": {"outline": 8, "lip": 20})", 80000},
        {R"("Plate": {"radius": 50, "outline": 8, "lip": 20})", 80000 - (4 - Pi) * 2500},
        {R"("Plate": {"fill": 0.25})", 20000},
        {R"("Plate": {"fill": 0})", 0},
        {R"("Image": "a")", 40000},
        {R"("Image": {"sprite": "a", "stretch": true, "fill": 0.625, "fillFrom": "dial"})", 45000},
        {R"("Plate": {}, "CanvasGroup": 0.5, "children": [{"Plate": {}, "CanvasGroup": 0.5}])", 60000},
        {R"("Mask": 100, "scale": [-1, 1, 1], "children": [{"Rect": [900, 900], "Plate": {}}])", 40000 + Pi * 10000},
        {R"("Mask": {}, "children": [{"Rect": [200, 0, 400, 400], "Mask": {}, "children": [{"Plate": {}}]}])", 40000}};
    for (const auto& [keys, area] : cases) {
        // Coverage counts the whole canvas, so the shape of the previous case has to go first.
        Root->DestroyChildren();
        Show(R"({"Rect": [400, 200], )" + keys + "}");
        EXPECT_NEAR(Coverage(), area, 0.01f * area) << keys;
    }
}

TEST_F(PainterTest, AHeldButtonSinksAndABarGlidesWithoutTheSceneChanging) {
    GameObject& button = Show(R"({"Rect": [400, 200], "Plate": {"glide": true}, "Button": {}})");
    Point(Kind::Down, {540, 960});
    Wait(0.1f);
    // The button is drawn at 0.94 of its size in both directions, though its own scale stays 1.
    EXPECT_NEAR(Coverage(), 80000 * 0.94f * 0.94f, 100);
    EXPECT_EQ(button.LocalScale(), Vector3(1));
    Point(Kind::Up, {540, 960});
    Wait(0.2f);

    button.RequireComponent<Image>().SetFillAmount(0.5f);
    // Shortly after the change the bar is between the full 80000 and its goal of 40000; it must
    // neither jump nor stand still.
    Wait(0.05f);
    EXPECT_THAT(Coverage(), testing::AllOf(testing::Gt(45000), testing::Lt(75000)));
    Wait(0.5f);
    EXPECT_NEAR(Coverage(), 40000, 100);
}

TEST_F(PainterTest, BatchesBreakOnlyForAnotherSpritePageAndForModels) {
    Root->RequireComponent<Canvas>().SetWorldCamera(
        Make(R"({"Camera": {"orthographic": true}})").GetComponent<Camera>());
    Show(R"({"children": [{"Plate": {}}, {"Image": "a"}, {"Label": "Text"}, {"Image": "b"}, {"Image": "cc"},
        {"name": "Chest", "Model": {}}, {"Plate": {}}]})");
    Paint();
    ASSERT_EQ(List.ScreenBatches.size(), 3u);
    // Plate, "a", the label and "b" share the first batch. "cc" opens the second, and the model
    // closes that one and is recorded in it, so the last plate needs a third.
    EXPECT_EQ(List.ScreenBatches[0].SpritePage, 1);
    EXPECT_EQ(List.ScreenBatches[1].SpritePage, 2);
    EXPECT_EQ(List.ScreenBatches[1].Models, &Named("Chest"));
    // The last batch has to reach the end of the indices, or triangles would be left undrawn.
    EXPECT_EQ(List.ScreenBatches[2].FirstIndex + List.ScreenBatches[2].IndexCount, List.Indices.size());
}

} // namespace
