/*
 * Draws the running game offscreen at the size of the screen, to save it as a PNG or to measure
 * what a frame costs.
 */
#include "drive/Photographer.h"

#include "drive/Command.h"
#include "drive/Stopwatch.h"
#include "engine/input/Screen.h"

namespace Drive {

Engine::DrawStats Photographer::Draw() {
    return _renderer.DrawOffscreen({Engine::Screen::Width(), Engine::Screen::Height()});
}

Engine::Bitmap Photographer::Screenshot() {
    // Without this, the capture would not show the game's current state.
    Draw();
    return _renderer.Capture();
}

void ScreenshotCommand(Command& command) {
    command.Game.Drawing().Screenshot().SavePng(command.Arguments[0]);
}

void ProfileDrawCommand(Command& command) {
    const int frames = command.Count(0);
    Photographer& photographer = command.Game.Drawing();
    // Shaders, meshes and sprites are made at their first use, which is not what is being measured.
    Engine::DrawStats most = photographer.Draw();
    Stopwatch stopwatch;
    for (int frame = 0; frame < frames; ++frame) {
        stopwatch.Time([&] {
            command.Game.Frames(1);
            const Engine::DrawStats stats = photographer.Draw();
            // The two peaks are kept apart and may come from different frames: 10 calls with 900
            // triangles and 12 with 700 give 12 and 900.
            most = {std::max(most.DrawCalls, stats.DrawCalls), std::max(most.Triangles, stats.Triangles)};
        });
    }
    stopwatch.Write("frameMs", command.Answer);
    command.Answer.Field("drawCalls", most.DrawCalls).Field("triangles", most.Triangles);
}

} // namespace Drive
