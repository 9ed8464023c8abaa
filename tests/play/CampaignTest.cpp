/*
 * Lets the automatic player play the real game, then holds its record of each level against the
 * pacing aims. A second test gives it a level it cannot win and expects an error that names the
 * place.
 */
#include "drive/autoplay/AutoPlayer.h"
#include "engine/core/Resources.h"
#include "support/GameTest.h"

namespace Drive {
namespace {

using namespace Quillmere;
using namespace testing;

constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;

auto Between(double least, double most) {
    return AllOf(Ge(least), Le(most));
}

// The aims of docs/balance.md. All times are the game's own, so they do not depend on the machine.
void ExpectPacing(const LevelRecord& record) {
    if (record.Level <= 3) {
        EXPECT_THAT(record.Seconds / Minute, record.Level == 1 ? Between(3, 6) : Between(5, 15));
        EXPECT_EQ(record.AwaySeconds, 0);
        EXPECT_LE(record.LongestWait, 30);
    } else if (record.Level <= 12) {
        EXPECT_THAT(record.Seconds / Minute, Between(10, 30));
        EXPECT_LE(record.AwaySeconds, 8 * Hour);
    }
}

using Campaign = Testing::GameTest;

TEST_F(Campaign, IsWonAtItsPaceInOneLongRun) {
    Options.Ads = AdMode::On;
    AutoPlayer player(Launch());
    // Stops on reaching level 15, which leaves records for levels 1 to 14, at indexes 0 to 13.
    player.PlayUntil(15);

    const std::vector<LevelRecord>& levels = player.Records();
    ASSERT_EQ(levels.size(), 14u);
    const int grades = Resources::LoadJson("Configs/GameConfig")["UnitGrades"].At(0)["Grades"].Size();
    for (const LevelRecord& record : levels) {
        SCOPED_TRACE(fmt::format("level {}", record.Level));
        ExpectPacing(record);
        EXPECT_LE(record.BestWarrior, grades);
    }
    // Optional also fails when no merge was recorded at all.
    EXPECT_THAT(levels[0].FirstMergeSeconds, Optional(Lt(Minute)));
    // Compares level 12 with level 4: time away has to grow more than threefold between them.
    EXPECT_GT(levels[11].AwaySeconds, 3 * levels[3].AwaySeconds);
    EXPECT_GE(std::ranges::count_if(levels, [](const LevelRecord& it) { return it.CardUpgrades > 0; }), 10);
    EXPECT_GE(std::ranges::count_if(levels, [](const LevelRecord& it) { return it.CrystalsSpent > 0; }), 5);
}

TEST_F(Campaign, ThePlayerSaysWhereItIsStuckAfterALongTry) {
    SetLevel(R"({"biome": "Meadow", "map": [
        "+ + G + + + +",
        "o o o o o o o",
        ". . . . . . .",
        ". . . . . . .",
        "+ + . . . . .",
        "T + . . . . ."]})");
    AutoPlayer player(Launch());
    EXPECT_THAT([&] { player.PlayUntil(2); },
                ThrowsMessage<std::runtime_error>(HasSubstr("stuck in level 1: stage 1 does not end")));
}

} // namespace
} // namespace Drive
