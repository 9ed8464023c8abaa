#include "drive/Photographer.h"
#include "engine/scene/Camera.h"
#include "support/BattleTest.h"

namespace Quillmere {
namespace {

class Ground : public Testing::BattleTest, public testing::WithParamInterface<std::string_view> {
protected:
    // Pixels where the void behind the level shows.
    int CountHoles() {
        Data::Battle().Empty.MainCamera->Background = Color{1, 0, 1, 1};
        const Bitmap picture = Game().Drawing().Screenshot();
        return static_cast<int>(std::ranges::count(picture.Pixels, glm::u8vec4(255, 0, 255, 255)));
    }

    // False when the view would move no further.
    bool Scroll(float direction) {
        const GameObject& rig = *Data::Battle().Empty.CameraContainer;
        const float before = rig.Position().z;
        // Clear of the bars at the top and the bottom, which stand lower on a tall screen.
        const Drive::Point from = Screen::Size() * Drive::Point(0.5f, 0.5f - 0.2f * direction);
        Game().Drag(from, from + Screen::Size() * Drive::Point(0, 0.4f * direction));
        Game().Wait(1);
        return std::abs(rig.Position().z - before) > 0.1f;
    }
};

TEST_P(Ground, LongReachesTheEdgesOfTheScreenWhereverThePlayerScrolls) {
    Options.Outside.Display.Pixels = Screen::ParseSize(GetParam());
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        SetPreferences(
            fmt::format(R"({{"Meta.CurrentLevel": {}, "Meta.CurrentLevelIndx": {}, "DebugData.DisableTutorial": 1}})",
                        level, level - 1));
        Launch();
        Do("ready");
        Scroll(-1);
        int stops = 0;
        do {
            EXPECT_EQ(CountHoles(), 0) << "at stop " << stops;
            ++stops;
        } while (Scroll(1) && stops < 10);
        EXPECT_GT(stops, 1);
        Game().Quit();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Ground, testing::Values("360x800", "540x960", "540x1200", "768x1024"));

} // namespace
} // namespace Quillmere
