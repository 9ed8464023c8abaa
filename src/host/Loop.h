#pragma once

#include "engine/render/Renderer.h"
#include "game/frame/Application.h"
#include "host/Window.h"

#include <chrono>

union SDL_Event;
struct SDL_WindowEvent;

namespace Host {

class SdlAudioDevice;

// Hands the window's events to the game, steps it and draws it, until the window is closed. It sleeps between frames,
// and for as long as the window is minimised.
class Loop {
public:
    // Without a sound device the game plays in silence.
    Loop(Window& window, Quillmere::Application& game, SdlAudioDevice* sound);

    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void Frame();
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void SetMinimised(bool minimised);

    Window& _window;
    Quillmere::Application& _game;
    SdlAudioDevice* _sound;
    Engine::Renderer _renderer;
    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _nextFrame = _lastFrame;
    bool _minimised = false;
    bool _closed = false;
};

} // namespace Host
