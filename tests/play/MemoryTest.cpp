#include "drive/RandomPlayer.h"
#include "drive/autoplay/AutoPlayer.h"
#include "engine/core/Resources.h"
#include "play/PlayTest.h"
#include "support/BattleTest.h"

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's own allocator knows; g++ ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include <iostream>

namespace Quillmere {
namespace {

// The bytes that the program holds on its heap now.
std::size_t HeapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

// Every JSON asset is parsed once and then kept, so the first levels fill that cache. Filling it at once leaves only
// what the battles hold to compare.
void ParseEveryAsset() {
    for (const char* folder : {"Animators", "Configs", "Prefabs", "Scenes", "Shapes", "Texts", ""})
        for (const std::string& path : Engine::Resources::List(folder, ".json"))
            Engine::Resources::LoadJson(path);
}

constexpr double Megabyte = 1024.0 * 1024.0;

using Testing::CurrentLevel;
using Testing::IsBattleRunning;

using MemoryEndurance = Testing::BattleTest;

// Whatever a battle holds goes with it: after a run of levels with random input, restarts and crashes among the
// automatic player's moves, the game holds hardly more than it does when it starts afresh in the level it has reached.
// It prints what it held at the start of each level.
TEST_F(MemoryEndurance, LongMemoryDoesNotGrowFromLevelToLevel) {
    const int lastLevel = Testing::Length(3, 13);
    Options.Ads = Drive::AdMode::On;
    SetPreferences(R"({"DebugData.DisableTutorial": 1})");
    Launch();
    Do("ready");

    const auto settled = [&] {
        EXPECT_TRUE(Game().WaitUntil(IsBattleRunning, 30));
        ParseEveryAsset();
        Game().Wait(2);
        // What the session has recorded for `events` is the test's, not the game's.
        Do("events");
        return HeapInUse();
    };
    std::map<int, std::size_t> heapAtStart{{CurrentLevel(), settled()}};
    Drive::AutoPlayer player(Game());
    Drive::RandomPlayer mischief(Game(), 5);
    for (int move = 0; CurrentLevel() < lastLevel; ++move) {
        SCOPED_TRACE(move % 6 == 5 ? mischief.Move() : (player.Step(), "automatic"));
        ASSERT_TRUE(Game().WaitUntil(IsBattleRunning, 30));
        if (!heapAtStart.contains(CurrentLevel()))
            heapAtStart[CurrentLevel()] = settled();
    }
    Restart();
    const std::size_t afresh = settled();

    for (const auto& [level, bytes] : heapAtStart)
        std::cout << fmt::format("level {}: {:.1f} MB at its start\n", level, bytes / Megabyte);
    std::cout << fmt::format("level {} afresh: {:.1f} MB\n", lastLevel, afresh / Megabyte);
    // The margin is for the sounds and templates that the earlier levels have loaded: a little over 1 MB.
    EXPECT_LE(heapAtStart.at(lastLevel) / Megabyte, afresh / Megabyte + 2);
}

} // namespace
} // namespace Quillmere
