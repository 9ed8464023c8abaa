/*
 * Draws small scenes offscreen and checks single pixels, draw statistics and painted sprites. The
 * fixture sets up a camera and a floor, and the tests add balls and groups to them. Draw steps a
 * frame, renders it and keeps the picture; At finds the pixel for a point of the floor in that
 * picture, so it has to come after Draw. The last test needs no scene: it hands an atlas its own
 * painter and counts the calls.
 */
#include "engine/render/Renderer.h"
#include "engine/render/Model.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/sprites/SpriteAtlas.h"
#include "engine/scene/Camera.h"
#include "support/RuntimeTest.h"

using namespace Engine;

namespace {

MATCHER_P3(IsColour, red, green, blue, "") {
    // The bytes are widened before the subtraction, so a darker channel cannot wrap round. Alpha
    // is not compared.
    const glm::ivec3 error = glm::abs(glm::ivec3(arg) - glm::ivec3(red, green, blue));
    *result_listener << fmt::format("which is {}, {}, {}", arg.r, arg.g, arg.b);
    return std::max({error.r, error.g, error.b}) <= 3;
}

// Looks straight down on a white floor, eight units across.
class RendererTest : public Testing::RuntimeTest {
protected:
    static constexpr int Side = 128;

    RendererTest() {
        // The screen has the size of the drawing, so that projected points are pixels of the
        // captured picture. With eight units on 128 pixels, a unit is 16 pixels.
        Screen::SetMetrics({.Pixels = {Side, Side}});
        _camera =
            &Make(R"({"at": [0, 10, 0], "turn": [90, 0, 0], "Camera": {"orthographic": true, "size": 4, "far": 20}})")
                 .RequireComponent<Camera>();
        // The box is one unit high and centred at -0.5, which puts its top at height 0.
        Make(R"({"Model": {"shadow": false, "shapes": [{"shape": "box", "size": [20, 1, 20], "at": [0, -0.5, 0]}]}})");
    }

    GameObject& Ball(Vector3 at, std::string_view keys, GameObject* parent = nullptr) {
        GameObject& ball =
            Make(fmt::format(R"({{"Model": {{"shapes": [{{"shape": "sphere", "scale": 0.5, {}}}]}}}})", keys), parent);
        // The position is set in the world, after the parent is known, so tests can give the same
        // kind of coordinates for every ball.
        ball.SetPosition(at);
        return ball;
    }

    DrawStats Draw() {
        Step();
        const DrawStats stats = Drawing.DrawOffscreen({Side, Side});
        _picture = Drawing.Capture();
        return stats;
    }

    glm::u8vec4 At(float x, float z) const {
        // The view is straight down and without perspective, so height does not shift a point: a
        // ball above the floor is found at its own x and z.
        const Vector2Int pixel(_camera->WorldToScreenPoint({x, 0, z}));
        return _picture.At(pixel.x, pixel.y);
    }

    // Declared before the renderer, so the context exists when the renderer is made and is still
    // there when it is destroyed.
    OffscreenContext Gl;
    Renderer Drawing;

private:
    Camera* _camera = nullptr;
    Bitmap _picture;
};

TEST_F(RendererTest, ShadowsFallAwayFromTheSunAndOnlyFromLitSolids) {
    Make(R"({"Lighting": {"toSun": [-1, 1, 0], "sun": "#FFFFFF", "sky": "#808080"}})");
    Ball({0, 2, 2}, R"("colour": "#FF0000")");
    Ball({0, 2, -2}, R"("colour": "#0000FF", "unlit": true)");
    Draw();

    // Linear 0.68 x 0.216 of sky, plus 0.70 x 0.707 of sun.
    EXPECT_THAT(At(-2, 2), IsColour(209, 209, 209));
    // The sun stands at 45 degrees towards negative x, so a ball at height 2 throws its shadow 2
    // units towards positive x. Only sky light is left there: 0.68 x 0.216 is 0.147 linear, or
    // about 107.
    EXPECT_NEAR(At(2, 2).r, 107, 6);
    // The unlit ball throws no shadow, so the floor beside it looks like open floor.
    EXPECT_EQ(At(2, -2), At(-2, 2));
    EXPECT_THAT(At(0, -2), IsColour(0, 0, 255));
    EXPECT_GT(At(-0.2f, 2).r, 200) << "a shape must not lie in its own shadow";
}

TEST_F(RendererTest, LooksReachEveryModelBelowAndUi3DIsDrawnAboveTheField) {
    GameObject& flashing = Make(R"({"Model": {"flash": 0.5}})");
    Ball({-2, 1, 0}, R"("colour": "#FF0000", "unlit": true)", &flashing);
    Ball({0, 1, 0}, R"("colour": "#0000FF", "unlit": true)");
    Ball({0, 3, 0}, R"("colour": "#FFFFFF", "unlit": true)",
         &Make(R"({"Model": {"tint": "#00FF00", "opacity": 0.5}})"));
    // This ball lies below the floor and would be hidden by it in any ordinary layer.
    Ball({2, -3, 0}, R"("colour": "#FF00FF", "unlit": true)").SetLayer(Layer::Ui3D);
    Draw();

    // A flash of 0.5 goes halfway to white, from 0 to 128 in green and blue.
    EXPECT_THAT(At(-2, 0), IsColour(255, 128, 128));
    // The white ball becomes green by its parent's tint and, at half opacity, mixes evenly with
    // the blue ball under it.
    EXPECT_THAT(At(0, 0), IsColour(0, 128, 128));
    EXPECT_THAT(At(2, 0), IsColour(255, 0, 255));
}

TEST_F(RendererTest, ACrowdOfDifferentPiecesTakesFewCallsAndLooksTheSameInstancedMergedOrMirrored) {
    for (int i = 0; i < 300; ++i) {
        // Dividing by two gives 150 different blues with two balls each, spread over five places.
        GameObject& ball = Ball({i % 5 - 2, 1, 3}, fmt::format(R"("colour": "#0000{:02X}")", i / 2));
        ball.SetLocalScale(Vector3(2));
    }
    for (int i = 0; i < 40; ++i)
        Ball({-2, 1, -2}, R"("colour": "#C08040")");
    // The negative scale mirrors one ball, and the next differs by a single step of blue. Both
    // must still look like the forty equal ones, within the tolerance of the matcher.
    Ball({0, 1, -2}, R"("colour": "#C08040")").SetLocalScale({-1, 1, 1});
    Ball({2, 1, -2}, R"("colour": "#C08041")");
    const DrawStats stats = Draw();

    EXPECT_LT(stats.DrawCalls, 60);
    const glm::u8vec4 instanced = At(-2.2f, -2);
    EXPECT_THAT(At(-0.2f, -2), IsColour(instanced.r, instanced.g, instanced.b));
    EXPECT_THAT(At(1.8f, -2), IsColour(instanced.r, instanced.g, instanced.b));

    Ball({60, 1, 0}, R"("colour": "#C08040")");
    EXPECT_EQ(Draw().Triangles, stats.Triangles) << "what is out of sight is not drawn";
}

TEST_F(RendererTest, SpritesAreIconsOrOutlinedPortraitsTheRightWayUp) {
    Resources::Override("Test/Icon.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">
        <rect width="20" height="5" fill="#FF0000"/></svg>)");
    const Bitmap icon = Drawing.PaintSprite("Test/Icon", 64);
    // The longer side gets the 64 pixels, and the 20 by 10 view box makes the other 32.
    EXPECT_EQ(icon.Size, Vector2Int(64, 32));
    // The rectangle fills the upper half of the icon. Rows of the bitmap count from the bottom, so
    // row 28 is red and row 4 is empty.
    EXPECT_THAT(icon.At(32, 28), IsColour(255, 0, 0));
    EXPECT_EQ(icon.At(32, 4).a, 0);

    AddAsset("Test/Subject",
             R"({"Model": {"shapes": [{"shape": "sphere", "colour": "#00FF00", "unlit": true, "at": [7, 7, 7]},
        {"shape": "sphere", "scale": 30, "opacity": 0.5}]}})");
    const Bitmap portrait = Drawing.PaintSprite("Test/Subject", 128);
    // The green sphere fills the picture although it is off centre. The far larger translucent one
    // neither widens the frame nor covers the corner.
    EXPECT_THAT(portrait.At(64, 8), IsColour(0, 255, 0));
    EXPECT_THAT(portrait.At(64, 2), IsColour(0x2A, 0x1F, 0x4D));
    EXPECT_EQ(portrait.At(8, 8).a, 0);
}

TEST_F(RendererTest, TheAtlasPaintsOnceForEachSizeKeepsPicturesApartAndReportsAMissingOneOnce) {
    int painted = 0;
    SpriteAtlas atlas([&](std::string_view path, int pixels) {
        ++painted;
        return path == "missing" ? throw std::runtime_error("no such picture") : Bitmap(Vector2Int(pixels));
    });
    // Fifty slightly different sizes have to share one painting.
    for (float pixels = 80; pixels < 130; ++pixels)
        atlas.Find("growing", pixels);
    EXPECT_EQ(painted, 1);

    std::vector<SpriteRegion> regions;
    for (int i = 0; i < 30; ++i) {
        const SpriteRegion region = atlas.Find(std::to_string(i), i % 2 ? 500 : 200).value();
        EXPECT_LE(std::max(region.UvTopRight.x, region.UvTopRight.y), 1);
        for (const SpriteRegion& other : regions) {
            const Vector2 overlap =
                glm::min(region.UvTopRight, other.UvTopRight) - glm::max(region.UvBottomLeft, other.UvBottomLeft);
            // Even touching edges count as an overlap, so pictures on one page need a gap between
            // them.
            EXPECT_FALSE(region.Page == other.Page && overlap.x >= 0 && overlap.y >= 0) << i;
        }
        regions.push_back(region);
    }
    EXPECT_GT(regions.back().Page, 0);

    // The two sizes are far apart, yet the failure is reported once for the name.
    EXPECT_FALSE(atlas.Find("missing", 50) || atlas.Find("missing", 500));
    EXPECT_THAT(Errors.Take(), testing::SizeIs(1));
}

} // namespace
