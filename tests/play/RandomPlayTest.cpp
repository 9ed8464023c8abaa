/*
 * Lets a random player loose on two battles and looks for faults on the field after each move.
 * Both tests run once per seed, which reaches the player through GetParam. Each sets up its battle
 * first and makes the player last, so the player gets the game that is really played. The quiet
 * battle also watches the total strength of the warriors; the busy one looks for field faults
 * alone.
 */
#include "drive/RandomPlayer.h"
#include "support/CombatTest.h"

namespace Quillmere {
namespace {

constexpr std::string_view Yard = R"({
    "biome": "Meadow",
    "legend": {"G": {"object": "Gates", "level": 20, "chest": "wooden"}},
    "map": ["G + + + +",
            ". . . . .",
            ". . . . .",
            ". . . . .",
            ". . . . .",
            "+ + . . .",
            "T + . . ."]})";

class RandomPlay : public Testing::CombatTest, public testing::WithParamInterface<unsigned> {
protected:
    // What the warriors are worth in warriors of level 1, which no move or merge changes.
    static int Strength() {
        int strength = 0;
        // Each level counts twice the one below it: level 3 adds 1 << 2 = 4 and level 4 adds 8, so
        // two warriors of level 3 weigh as much as one of level 4.
        for (const Drive::FieldObject& warrior : Drive::FieldObjects("warrior_"))
            strength += 1 << (*warrior.Level - 1);
        return strength;
    }
};

TEST_P(RandomPlay, LeavesEveryWarriorOnACellOfHisOwn) {
    StartBattle(Yard);
    for (int i = 0; i < 10; ++i)
        Place(1 + i % 7, {2 + i / 5, i % 5});
    // The strength to compare with is read after the restart, so it is that of the battle the
    // player takes over.
    Restart();
    const int strength = Strength();

    Drive::RandomPlayer player(Game(), GetParam());
    for (int i = 0; i < 150; ++i) {
        // The move itself is made here, while the text of the trace is built. Without this line
        // nothing would be played.
        SCOPED_TRACE(fmt::format("move {}: {}", i, player.Move()));
        Game().Frames(2);
        ASSERT_EQ(Drive::FieldFaults(), std::vector<std::string>());
        // Only a loss is a fault; the sum may grow in play.
        ASSERT_GE(Strength(), strength);
    }
}

// Among enemies, a tower, dynamite, a princess and the boxes of tent and portal, with the gold for every button.
TEST_P(RandomPlay, LeavesNoUnitAstrayInABusyBattle) {
    SetPreferences(R"({"Meta.CurrentLevel": 4, "Meta.CurrentLevelIndx": 1})");
    SetLevel(R"({
        "biome": "Meadow",
        "legend": {"G": {"object": "Gates", "level": 20, "chest": "wooden"}},
        "map": ["G + + + + + +",
                ". g . D . + +",
                "C . . . . H +",
                ". . I . s . B",
                ". . . . . . .",
                ". . . . . . .",
                "+ + . . . + +",
                "T + . . . P +"]})",
             "Level_2");
    Launch();
    Do("ready");
    Data::Battle().Empty.MoneyCount.Set(1e4);
    for (int column = 0; column < 6; ++column)
        Place(3 + column % 3, {3, column});
    PlaceBomb(2, {2, 6});
    TapCell({4, 6});

    Drive::RandomPlayer player(Game(), GetParam());
    for (int i = 0; i < 200; ++i) {
        // Here too the trace makes the move, and what Move returns names it in a failure below.
        SCOPED_TRACE(fmt::format("move {}: {}", i, player.Move()));
        Game().Frames(2);
        ASSERT_EQ(Drive::FieldFaults(), std::vector<std::string>());
    }
}

// Three seeds for two tests make six runs.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Values(1u, 2u, 3u));

} // namespace
} // namespace Quillmere
