#pragma once

#include "engine/input/Screen.h"
#include "engine/render/PixelRect.h"

#include <memory>

struct SDL_Window;

namespace Host {

// The game's window with its GL context. The game's screen keeps the shape that it started with: a window of another
// shape shows it in the middle, at all the pixels that the display has.
class Window {
public:
    // Throws, with a message for the player, when there is no display or no OpenGL ES 3.
    explicit Window(Engine::Vector2Int size);

    // The size of a portrait window that suits this desktop.
    static Engine::Vector2Int DefaultSize();

    // The part of the window that shows the game, in pixels.
    Engine::PixelRect Viewport() const;
    Engine::Screen::Metrics Metrics() const;
    // From the window's own coordinates to the game's screen.
    Engine::Vector2 ToScreen(Engine::Vector2 inWindow) const;

    void Present();

private:
    Engine::Vector2Int Pixels() const;
    Engine::Vector2 Size() const;

    float _aspect;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _glContext;
};

// SDL's video and events, for as long as it lives. Throws when there is no display.
class Desktop {
public:
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
};

} // namespace Host
