#include "drive/RandomPlayer.h"
#include "support/BattleTest.h"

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

class RandomPlay : public Testing::BattleTest, public testing::WithParamInterface<unsigned> {
protected:
    // What the warriors are worth in warriors of level 1, which no move or merge changes.
    static int Strength() {
        int strength = 0;
        for (const Drive::FieldObject& warrior : Drive::FieldObjects("warrior_"))
            strength += 1 << (*warrior.Level - 1);
        return strength;
    }
};

TEST_P(RandomPlay, LeavesEveryWarriorOnACellOfHisOwn) {
    StartBattle(Yard);
    for (int i = 0; i < 10; ++i)
        Place(1 + i % 7, {2 + i / 5, i % 5});
    Restart();
    const int strength = Strength();

    Drive::RandomPlayer player(Game(), GetParam());
    for (int i = 0; i < 150; ++i) {
        SCOPED_TRACE(fmt::format("move {}: {}", i, player.Move()));
        Game().Frames(2);
        ASSERT_EQ(Drive::FieldFaults(), std::vector<std::string>());
        ASSERT_GE(Strength(), strength);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Values(1u, 2u, 3u));

} // namespace
} // namespace Quillmere
