/*
 * Runs the game frame by frame and feeds it pointer events, with a clock computed from the frames
 * stepped. Every gesture comes down to Down, Move and Up, which push one event and then step a
 * frame, so that the game sees the events in separate frames. Start builds the application for
 * both the constructor and Restart, while the options, the clock, the errors and the recorder live
 * on in the session. Whatever needs the application goes through Game, which throws when none is
 * running.
 */
#include "drive/Session.h"

#include "drive/Photographer.h"
#include "engine/input/Input.h"

namespace Drive {

using namespace Engine;

namespace {

void ArrangePublisher(const Options& options) {
    Publisher::LocalSdk& sdk = Publisher::LocalSdk::Current();
    if (options.Remote)
        sdk.OverrideGameConfig(options.Remote);
    if (options.Ads != AdMode::Shipped) {
        // On gives available ads with a reward, Fail available ads without one, and Off neither;
        // Shipped leaves the settings untouched.
        sdk.Settings.RewardedAvailable = sdk.Settings.InterstitialAvailable = options.Ads != AdMode::Off;
        sdk.Settings.RewardEarned = options.Ads == AdMode::On;
    }
}

} // namespace

Session::Session(Options options) : _options(std::move(options)), _startMilliseconds(_options.NowSeconds * 1000) {
    Start();
}

Session::~Session() = default;

void Session::Start() {
    // Drawing makes a new one when the new application first needs it.
    _photographer.reset();
    Environment outside = _options.Outside;
    outside.Clock = [this] { return NowMilliseconds(); };
    outside.LogSink = [this](LogLevel level, const std::string& message) {
        if (level == LogLevel::Error)
            _errors.push_back(message);
        _options.Outside.LogSink(level, message);
    };
    _application = std::make_unique<Quillmere::Application>(outside);
    ArrangePublisher(_options);
    _recorder.Attach();
}

Photographer& Session::Drawing() {
    Game();
    if (!_photographer)
        _photographer = std::make_unique<Photographer>();
    return *_photographer;
}

void Session::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Counted before the step, so that the game already reads this frame's time during it.
        ++_frames;
        Game().Step(1.0f / FramesPerSecond);
        if (_options.AfterFrame)
            _options.AfterFrame();
    }
}

void Session::Wait(double seconds) {
    Frames(RoundToInt(seconds * FramesPerSecond));
}

bool Session::WaitUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    // The condition is checked before the first frame and again after the last, so a timeout of 0
    // still checks it once, and 30 s allow 1800 frames.
    for (int framesLeft = RoundToInt(timeoutSeconds * FramesPerSecond); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        Frames(1);
    }
    return true;
}

void Session::Down(Point point) {
    ++_touches;
    Input::Push({PointerEvent::Kind::Down, Flip(_pointer = point)});
    Frames(1);
}

void Session::Move(Point point) {
    Input::Push({PointerEvent::Kind::Move, Flip(_pointer = point)});
    Frames(1);
}

void Session::Up() {
    Input::Push({PointerEvent::Kind::Up, Flip(_pointer)});
    Frames(1);
}

void Session::Tap(Point point) {
    Down(point);
    Frames(2);
    Up();
}

void Session::Glide(Point to, double seconds) {
    const Point from = _pointer;
    // At least one step, so that even a glide of no length in time moves the pointer.
    const int steps = std::max(RoundToInt(seconds * FramesPerSecond), 1);
    for (int step = 1; step <= steps; ++step)
        Move(Lerp(from, to, Share(step, steps)));
}

void Session::Drag(Point from, Point to) {
    Down(from);
    Glide(to, 0.5);
    Up();
}

void Session::Away(double seconds) {
    Game().SetPaused(true);
    MoveClock(seconds);
    Game().SetPaused(false);
    Frames(1);
}

void Session::Quit() {
    if (IsRunning())
        _application->Quit();
    _application.reset();
}

void Session::Crash() {
    _application.reset();
}

void Session::Restart(double awaySeconds) {
    Quit();
    // Moved between the two, so that the old game quits at its own time and the new one starts at
    // the later one.
    MoveClock(awaySeconds);
    Start();
}

Quillmere::Application& Session::Game() {
    if (!IsRunning())
        throw std::logic_error("The game is not running");
    return *_application;
}

std::int64_t Session::NowMilliseconds() const {
    // Multiplied before dividing, so that rounding does not add up: frames 1, 2 and 3 give 16, 33
    // and 50 ms.
    return _startMilliseconds + _frames * 1000 / FramesPerSecond;
}

std::vector<std::string> Session::TakeErrors() {
    return std::exchange(_errors, {});
}

Point Session::Flip(Vector2 position) {
    // Its own inverse: on a screen 1000 high, 200 becomes 800 and 800 becomes 200 again.
    return {position.x, Screen::Size().y - position.y};
}

void Session::MoveClock(double seconds) {
    // Shifts the start and not the frame count, which FramesPlayed reports.
    _startMilliseconds += Saturate<std::int64_t>(std::round(seconds * 1000));
}

} // namespace Drive
