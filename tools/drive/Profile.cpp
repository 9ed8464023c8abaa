/*
 * Steps the game frame by frame and reports the time and the heap allocations that the steps took.
 */
#include "drive/Profile.h"

#include "drive/Command.h"
#include "drive/Stopwatch.h"
#include "game/level/BattleWorld.h"

namespace Drive {

void ProfileCommand(Command& command) {
    const int frames = command.Count(0);
    Stopwatch stopwatch;
    std::size_t allocations = 0;
    for (int frame = 0; frame < frames; ++frame) {
        stopwatch.Time([&] {
            // Read right around the step, so the stopwatch's own allocations stay out.
            const std::size_t before = Allocations;
            command.Game.Frames(1);
            allocations += Allocations - before;
        });
    }
    stopwatch.Write("stepMs", command.Answer);
    // Cast so that 3 allocations in 2 frames give 1.5.
    command.Answer.Field("allocationsPerFrame", static_cast<double>(allocations) / frames)
        .Field("entities", Quillmere::BattleWorld().EntityCount());
}

} // namespace Drive
