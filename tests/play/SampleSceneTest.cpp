/*
 * Draws a sample scene into an offscreen picture and judges it by how much of an area has the
 * expected colour, not by comparing whole images. The scene is built from the test assets and
 * drawn twice: with its popup open, and again after the popup has been told to hide. The areas
 * come from the scene's own objects, looked up by name, so the checks follow the layout.
 */
#include "engine/animation/Animator.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/Label.h"
#include "game/frame/tables/Tables.h"
#include "support/RuntimeTest.h"

using namespace Engine;

namespace {

// To look at it: quillmere-preview --assets tests/assets --trigger Hide --seconds 0,0.5 Sample/Scene
class SampleSceneTest : public Testing::RuntimeTest {
protected:
    // The picture is as large as the screen, so screen coordinates serve as pixel coordinates in
    // it.
    Bitmap Draw() {
        _renderer.DrawOffscreen({Screen::Width(), Screen::Height()});
        return _renderer.Capture();
    }

private:
    // The context is declared before the renderer, so it is there first and goes last.
    OffscreenContext _gl;
    Renderer _renderer;
};

// The share of the pixels in an area that come close to a colour.
float ShareOf(const Bitmap& picture, const Rect& area, std::string_view colour) {
    const Color wanted = Color::Parse(colour).value();
    // Close means less than 0.25 apart with channels from 0 to 1: a pixel that is off by 0.1 in
    // all three is 0.17 away and counts, one off by 0.15 is 0.26 away and does not.
    int close = 0, all = 0;
    // Rounds inwards, so that pixels only partly inside are left out: an area from 10.4 to 20.6 is
    // read from pixel 11 to pixel 19.
    for (int y = CeilToInt(area.Min.y); y < FloorToInt(area.Max.y); ++y)
        for (int x = CeilToInt(area.Min.x); x < FloorToInt(area.Max.x); ++x, ++all)
            close += glm::distance(Vector3(picture.At(x, y)) / 255.0f, Vector3(wanted.R, wanted.G, wanted.B)) < 0.25f;
    return Share(close, all);
}

TEST_F(SampleSceneTest, LongDrawsTheFieldThePopupAndTheModelInsideIt) {
    Quillmere::RegisterComponentTypes();
    Resources::Mount(QUILLMERE_TEST_ASSETS);
    GameObject& scene = Template::Require("Sample/Scene").Instantiate();
    Wait(0.5f);
    for (const Label* label : scene.GetComponentsInChildren<Label>())
        EXPECT_FALSE(label->Overflows()) << label->Text();
    // Measures at the time of the call, so after the popup has gone it gives the areas as they are
    // then.
    const auto areaOf = [&](std::string_view name) { return Ui::ScreenRect(*scene.FindDescendant(name)).value(); };

    const Bitmap popup = Draw();
    EXPECT_GT(ShareOf(popup, areaOf("Claim"), "#74D93C"), 0.3f);
    EXPECT_GT(ShareOf(popup, areaOf("Claim/Text"), "white"), 0.05f);
    EXPECT_GT(ShareOf(popup, areaOf("Claim/Text"), "ink"), 0.05f);
    EXPECT_GT(ShareOf(popup, areaOf("Stage"), "gold"), 0.03f);
    const Rect list = areaOf("Prizes");
    // The strip just to the right of the list, from 1 to 14 pixels past its edge, must be cream
    // throughout: a single pixel of a prize drawn beyond the list would fail this.
    EXPECT_EQ(ShareOf(popup, {{list.Max.x + 1, list.Min.y}, list.Max + Vector2(14, 0)}, "cream"), 1);

    scene.FindDescendant("PopupAnimator")->RequireComponent<Animator>().SetTrigger("Hide");
    Wait(0.5f);
    const Bitmap field = Draw();
    const Vector2 hero =
        scene.GetComponentInChildren<Camera>()->WorldToScreenPoint(scene.FindDescendant("Hero")->Position());
    // A box 50 pixels wide and 60 high that starts at the hero's position as the camera projects
    // it.
    EXPECT_GT(ShareOf(field, {hero - Vector2(25, 0), hero + Vector2(25, 60)}, "skin"), 0.03f);
    EXPECT_GT(ShareOf(field, areaOf("Hero/Badge"), "#45A7FA"), 0.15f);
    // The same stage that had to show gold behind the popup must now show the meadow.
    EXPECT_GT(ShareOf(field, areaOf("Stage"), "meadowTile"), 0.3f);
}

} // namespace
