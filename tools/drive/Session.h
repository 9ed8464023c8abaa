#pragma once

#include "drive/Recorder.h"
#include "game/frame/Application.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Drive {

class Photographer;

// Pixels from the top left, as in a screenshot.
using Point = Engine::Vector2;

enum class AdMode {
    // As the SDK's settings say.
    Shipped,
    // Both kinds are available, and rewards are earned.
    On,
    // Both kinds are shown, but no reward is earned.
    Fail,
    Off,
};

struct Options {
    // The session supplies the clock itself.
    Engine::Environment Outside;
    // The UTC clock at the start.
    std::int64_t NowSeconds = 1'800'000'000;
    AdMode Ads = AdMode::Shipped;
    // An object whose members replace those of the shipped remote configuration.
    Engine::Json Remote;
    // Called after every frame, for a test that must see each one, such as each commit to the disk.
    std::function<void()> AfterFrame;
};

// The real game without a window, on a clock that moves with its frames. All input takes the path of a real pointer.
// quillmere-drive and the tests' scenarios both play through it.
class Session {
public:
    static constexpr int FramesPerSecond = 60;

    explicit Session(Options options);
    ~Session();

    void Frames(int count);
    void Wait(double seconds);
    // Steps until the condition holds, and tells whether it did within that much game time.
    bool WaitUntil(const std::function<bool()>& condition, double timeoutSeconds);

    // Each is one pointer event, then one frame.
    void Down(Point point);
    void Move(Point point);
    void Up();
    void Tap(Point point);
    // Moves the pointer from where it is, in a straight line, frame by frame.
    void Glide(Point to, double seconds);
    void Drag(Point from, Point to);
    // How often the pointer has gone down.
    int Touches() const { return _touches; }

    // Pauses, moves the clock (backwards too), resumes, and steps one frame.
    void Away(double seconds);
    // As closing the window.
    void Quit();
    // Ends the game without any shutdown; only the commits of past frames reach the disk.
    void Crash();
    // Starts the game again on the same data folder, that much later. A game that still runs is quit first.
    void Restart(double awaySeconds = 0);
    bool IsRunning() const { return _application != nullptr; }

    Quillmere::Application& Game();
    // Made at its first use, since it alone needs GL.
    Photographer& Drawing();
    std::int64_t NowMilliseconds() const;
    std::int64_t FramesPlayed() const { return _frames; }
    // What the next restart is made with.
    Options& NextOptions() { return _options; }
    // The errors logged since the last call.
    std::vector<std::string> TakeErrors();
    Recorder& Recorded() { return _recorder; }

    // Between the engine's screen positions, which count from the bottom, and points.
    static Point Flip(Engine::Vector2 position);

private:
    void Start();
    void MoveClock(double seconds);

    Options _options;
    std::int64_t _startMilliseconds;
    std::int64_t _frames = 0;
    Point _pointer{0};
    int _touches = 0;
    std::vector<std::string> _errors;
    Recorder _recorder;
    std::unique_ptr<Quillmere::Application> _application;
    std::unique_ptr<Photographer> _photographer;
};

} // namespace Drive
