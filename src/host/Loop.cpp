/*
 * Drives the game from SDL's event queue: each turn of the loop drains the waiting events into the
 * game's input, then steps and draws one frame, or naps while the window is minimised. Pointer
 * positions pass through the window first, which turns them into places on the game's screen.
 * Closing only sets a flag, so the turn in progress is finished before the game is told to quit.
 */
#include "host/Loop.h"

#include "engine/input/Input.h"
#include "host/SdlAudioDevice.h"

#include <SDL.h>

#include <thread>

namespace Host {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

Key KeyOf(SDL_Keycode code) {
    constexpr std::pair<SDL_Keycode, Key> Keys[] = {
        {SDLK_SPACE, Key::Space},  {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},        {SDLK_DOWN, Key::Down},     {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_RETURN, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
    };
    // The table is searched by its SDL half; a key that is not in it still counts as a press, as
    // Key::Other.
    const auto* found = std::ranges::find(Keys, code, &std::pair<SDL_Keycode, Key>::first);
    return found != std::end(Keys) ? found->second : Key::Other;
}

} // namespace

Loop::Loop(Window& window, Quillmere::Application& game, SdlAudioDevice* sound)
    : _window(window), _game(game), _sound(sound) {}

void Loop::Run() {
    while (!_closed) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            Handle(event);
        // Events are still polled between naps, so a restored or closed window is noticed after
        // about a tenth of a second.
        if (_minimised)
            std::this_thread::sleep_for(100ms);
        else
            Frame();
    }
    _game.Quit();
}

void Loop::Frame() {
    const Clock::time_point now = Clock::now();
    // Set before the step, so that a resized window is known to the same frame that is drawn into
    // it.
    Screen::SetMetrics(_window.Metrics());
    // The exchange stores this frame's time and yields the previous one: frames begun at 10.00 s
    // and 10.02 s give a step of 0.02.
    _game.Step(std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count());
    _renderer.DrawToWindow(_window.Viewport());
    _window.Present();

    if (Screen::KeepsAwake())
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();

    // Frames keep a steady beat, but a late one is not made up for.
    _nextFrame = std::max(_nextFrame + Clock::duration(1s) / Screen::TargetFrameRate(), Clock::now());
    // At a target of 50 the beat is 20 ms: a frame that took 5 sleeps for 15, while one that took
    // 30 goes on at once and the beat restarts from there.
    std::this_thread::sleep_until(_nextFrame);
}

// A touch screen arrives as the mouse too, and SDL follows a held button beyond the window's edges.
void Loop::Handle(const SDL_Event& event) {
    using Kind = PointerEvent::Kind;
    switch (event.type) {
    case SDL_QUIT:
        _closed = true;
        break;
    case SDL_WINDOWEVENT:
        Handle(event.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::Push({event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up,
                         _window.ToScreen({event.button.x, event.button.y})});
        break;
    case SDL_MOUSEMOTION:
        Input::Push({Kind::Move, _window.ToScreen({event.motion.x, event.motion.y})});
        break;
    case SDL_MOUSEWHEEL:
        Input::PushWheel(event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
        // SDL repeats this event while a key is held, and the repeats are passed on as well.
        Input::PushKey(KeyOf(event.key.keysym.sym));
        break;
    case SDL_TEXTINPUT:
        Input::PushText(event.text.text);
        break;
    default:
        break;
    }
}

// When the focus goes, the release of a held button may never arrive, so open presses are
// cancelled.
void Loop::Handle(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED)
        SetMinimised(true);
    else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED)
        SetMinimised(false);
    else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST)
        Input::CancelPresses();
}

void Loop::SetMinimised(bool minimised) {
    _minimised = minimised;
    _game.SetPaused(minimised);
    if (_sound)
        _sound->SetPaused(minimised);
    // The time away is paid by the game's catch-up, not as one long frame.
    _lastFrame = Clock::now();
}

} // namespace Host
