#include "drive/RandomPlayer.h"
#include "game/tutorial/TutorialIds.h"
#include "publisher/local/LocalSdk.h"
#include "support/LessonTest.h"

#include <set>

namespace Quillmere {
namespace {

// The tutorials as they are shipped: the first six levels, played from an empty data folder.
class School : public Testing::LessonTest {
protected:
    School() { Options.Outside.AssetOverrides.clear(); }

    // Calls `disturb` once in each step that is reported, a moment after it has begun.
    void Attend(const std::function<void()>& disturb) {
        Drive::AutoPlayer player(Game());
        Do("ready");
        std::set<std::string> seen;
        std::size_t read = 0;
        for (int move = 0; Data::Meta().CurrentLevel.Value() <= 6; ++move) {
            ASSERT_LT(move, 20'000) << "Stuck after " << Join(Steps(), ", ");
            bool isNew = false;
            for (; read < Steps().size(); ++read)
                isNew |= seen.insert(Steps()[read]).second;
            if (isNew) {
                Game().Wait(1.5);
                disturb();
            }
            player.Step();
        }
    }

    static void ExpectAllCompleted() {
        for (const std::string_view id : TutorialIds::All)
            EXPECT_EQ(BaseTutorial::IsCompleted(id), id != TutorialIds::AutomateBuildingGoblin) << id;
    }
};

TEST_F(School, APupilCompletesEveryTutorialInOneLongRun) {
    Launch();
    Attend([] {});
    ExpectAllCompleted();
}

TEST_F(School, ACrashInEveryStepOnlyMakesTheWayLonger) {
    Launch();
    Attend([&] {
        Game().Crash();
        Restart();
    });
    ExpectAllCompleted();
}

// Random moves may do away with what a tutorial is about, so only the levels are sure to be completed.
TEST_F(School, RandomInputInEveryStepOnlyMakesTheWayLonger) {
    Drive::RandomPlayer player(Launch(), 11);
    Attend([&] {
        for (int move = 0; move < 25; ++move)
            player.Move();
        // The scripted player never opens the shop's own dialog, and does not know how to answer it.
        if (Publisher::LocalSdk::Current().IsScreenShown())
            Restart();
    });
}

} // namespace
} // namespace Quillmere
