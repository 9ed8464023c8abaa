/*
 * Tests the level compiler from two sides: maps that break a rule must be refused with a message
 * about that rule, and a real level must compile to the bytes stored for it. The refusal test adds
 * two tower variants to the shared configuration, proves that one base map passes, then swaps rows
 * in copies of it and compares the text that Refusal returns.
 */
#include "levels/LevelCompiler.h"

#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "game/config/LevelPrefabsConfig.h"
#include "game/data/Data.h"
#include "support/ErrorLog.h"

#include <fmt/ranges.h>

namespace Levels {
namespace {

using namespace Engine;
using testing::HasSubstr;

class LevelCompilerTest : public testing::Test {
protected:
    // Why the compiler refuses a map; empty when it does not.
    std::string Refusal(const std::vector<std::string>& map, std::string_view legend) {
        try {
            // fmt prints a vector of strings as a quoted list in brackets, which is also a JSON
            // array, and a doubled brace as a single one. An empty legend thus gives {"legend":
            // {}, "map": ["+G+++", ...]}.
            Compiler.Compile(Json::Parse(fmt::format(R"({{"legend": {{{}}}, "map": {}}})", legend, map), "Test.json"),
                             {.Scenery = false});
        } catch (const ContentError& refusal) {
            return refusal.what();
        }
        return "";
    }

    // Stands before Compiler, which takes its sink: members are built in this order and destroyed
    // in reverse.
    Testing::ErrorLog Errors;
    LevelCompiler Compiler{{.AssetFolders = {ProgramFolder() / "assets"}, .LogSink = Errors.Sink()}};
};

TEST_F(LevelCompilerTest, RefusesALevelThatBreaksARuleAndNamesTheCell) {
    for (const auto& [name, field] :
         {std::pair("OwnedTower", R"("_ownedByPlayer": true)"), {"SolidTower", R"("_obstacleMask": [])"}}) {
        const std::string path = fmt::format("Test/{}", name);
        // Each variant names the ordinary tower as its template and sets one field of Building, so
        // a refusal can only come from that field.
        Resources::Override(
            path + ".json",
            fmt::format(R"({{"template": "Prefabs/Level/Buildings/Tower", "Building": {{{}}}}})", field));
        Quillmere::Data::Configs().LevelPrefabsConfig->Prefabs.emplace_back(path);
    }
    Quillmere::Data::Configs().LevelPrefabsConfig->Init();

    // The first string is the highest row and the last is row 0. A letter marks an object and '+'
    // the other cells it covers: the tent fills two by two cells from its letter, the gates one
    // cell to the left and three to the right.
    const std::vector<std::string> sound = {
        "+G+++", // 10
        ".....", // 9
        ".....", // 8
        ".....", // 7
        ".....", // 6
        "+G+++", // 5
        ".....", // 4
        ".....", // 3
        ".....", // 2
        "++...", // 1
        "T+...", // 0
    };
    // If the base map were refused, the cases below would prove nothing, so the test stops here.
    ASSERT_EQ(Refusal(sound, ""), "");

    // Rows replaces rows of the base map by their number, Legend adds letters, and Refusal is a
    // part of the expected message. In "+G++G" the second gates stand in column 4 and would cover
    // columns 3 to 7, but the map ends at column 4.
    const struct {
        std::map<int, std::string> Rows;
        const char* Legend;
        const char* Refusal;
    } cases[] = {
        {{{4, "..?.."}}, "", "row 4, column 2: '?' is not in the legend"},
        {{{4, "..+.."}}, "", "row 4, column 2: no object covers"},
        {{{1, "+s..."}}, "", "row 1, column 1: two objects share"},
        {{{5, "+G++G"}}, "", "row 5, column 4: the object reaches beyond"},
        {{{1, "....."}, {0, "....."}}, "", "exactly one tent"},
        {{{10, "....."}, {5, "....."}}, "", "needs gates"},
        {{{1, "++.++"}, {0, "T+.T+"}}, "", "exactly one tent"},
        {{{2, "++..."}, {1, "T+..."}, {0, "+G+++"}}, "", "row 0, column 1: gates cannot stand on row 0"},
        {{{5, "+X+++"}}, R"("X": {"object": "Gates"})", "row 5, column 1: gates need a chest"},
        {{{4, "X...."}}, R"("X": {"object": "Tower", "chest": "wooden"})", "row 4, column 0: a tower cannot hold"},
        {{{4, "X...."}}, R"("X": {"object": "OwnedTower"})", "row 4, column 0: a tower must start as the enemy's"},
        {{{4, "X...."}}, R"("X": {"object": "SolidTower"})", "row 4, column 0: a tower needs a place"},
        {{{6, ".o..."}}, "", "row 6, column 1: \"Tent\" moves here"},
        {{{8, "ooo.."}, {7, "..ooo"}}, "", "row 7, column 0: the two rows after the tent must be mostly free"},
        {{{4, "ooooo"}}, "", "row 5, column 1: no attack reaches this"},
        {{{1, "++.oo"}, {0, "T+.oC"}}, "", "row 0, column 4: no attack reaches this"},
        {{{4, "....I"}, {6, "....s"}}, "", "row 6, column 4: this can be attacked from before"},
        {{{4, "X...."}}, R"("X": {"object": "Mage", "shields": [[0, 0]]})", "row 4, column 0: a mage cannot shield"},
        {{{4, "X.X.."}}, R"("X": {"object": "Mage", "shields": [[0, 1], [0, -1]]})", "row 4, column 1: two shields"},
        {{{4, "X...."}}, R"("X": {"object": "Mage", "shields": [[-1, 0]]})", "row 3, column 0: the two rows after"},
        {{{4, "X...."}}, R"("X": {"object": "Plant"})", "row 4, column 0: a plant must stand before its boss"},
        {{{4, "X...."}}, R"("X": {"object": "Skeleton", "level": 256})", "256 is beyond the limits"},
    };
    for (const auto& broken : cases) {
        std::vector<std::string> map = sound;
        // Turns a row number into an index from the top: with 11 rows, row 4 is string 6.
        for (const auto& [row, letters] : broken.Rows)
            map[map.size() - 1 - row] = letters;
        EXPECT_THAT(Refusal(map, broken.Legend), HasSubstr(broken.Refusal));
    }
}

TEST_F(LevelCompilerTest, DressesALevelTheSameWayEveryTime) {
    // Compiles with the default options, unlike Refusal, which turns the scenery off.
    const Bytes level = Compiler.Compile(Resources::LoadJson("Levels/Level_1"));
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both byte strings.
    EXPECT_TRUE(Resources::ReadFile("Storage/Levels/Level_1.bytes") == AsText(level));
}

} // namespace
} // namespace Levels
