/*
 * Opens SDL's video and the game's window, and converts between three measures: window units, in
 * which SDL reports the mouse, the pixels of the drawable, and the game's screen within them. The
 * aspect taken from the first size stays fixed; the rest is asked of SDL anew at each call, so a
 * resize needs no handling here.
 */
#include "host/Window.h"

#include <SDL.h>
#include <fmt/format.h>

namespace Host {

using namespace Engine;

Desktop::Desktop() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Quillmere");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("No display can be opened: {}", SDL_GetError()));
    // Without a display SDL falls back to a driver that shows nothing, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hidden driver that was named in the environment is a choice, and is let through.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        // The destructor does not run when a constructor throws, so SDL is closed by hand.
        SDL_Quit();
        throw std::runtime_error("No display was found; the game needs a graphical desktop");
    }
}

Desktop::~Desktop() {
    SDL_Quit();
}

Window::Window(Vector2Int size)
    : _aspect(static_cast<float>(size.x) / static_cast<float>(size.y)), _window(nullptr, SDL_DestroyWindow),
      _glContext(nullptr, SDL_GL_DeleteContext) {
    // The attributes apply to what is created after them, so they must come before the window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    _window.reset(SDL_CreateWindow("Quillmere", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Tried only with a window, so the one check below covers both failures.
    if (_window)
        _glContext.reset(SDL_GL_CreateContext(_window.get()));
    if (!_glContext)
        throw std::runtime_error(fmt::format("The game needs OpenGL ES 3.0: {}", SDL_GetError()));
    SDL_GL_SetSwapInterval(1);
}

Vector2Int Window::DefaultSize() {
    SDL_Rect desktop{.h = 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // On a usable height of 1080, nine tenths are 972, and a sixteenth of that is 60, which gives
    // 540x960. The floor of 20 keeps the window at 180x320 or more.
    const int unit = std::max(desktop.h * 9 / 10 / 16, 20);
    return {9 * unit, 16 * unit};
}

PixelRect Window::Viewport() const {
    const Vector2 pixels = Pixels();
    // The largest fit: with an aspect of 0.5, 1000x1000 pixels show 500x1000 with 250 free on
    // either side, and 1000x3000 show 1000x2000 with 500 above and below.
    const float height = std::min(pixels.y, pixels.x / _aspect);
    const Vector2Int size{std::max(RoundToInt(height * _aspect), 1), std::max(RoundToInt(height), 1)};
    return {(Pixels() - size) / 2, size};
}

Screen::Metrics Window::Metrics() const {
    // The game is laid out for a phone, so it is told the density of one that is as wide as its screen.
    constexpr float PhoneWidthInches = 2.7f;
    // A game 540 pixels wide is told 200 pixels to the inch.
    const Vector2Int size = Viewport().Size;
    return {.Pixels = size, .Density = static_cast<float>(size.x) / PhoneWidthInches};
}

Vector2 Window::ToScreen(Vector2 inWindow) const {
    const Vector2 pixels = Pixels();
    // Window units differ from pixels on a dense display, hence the scaling.
    const Vector2 fromTop = inWindow * pixels / Size();
    // SDL counts y from the top and the game from the bottom. A point outside the viewport is not
    // clamped, and may come out negative.
    return Vector2(fromTop.x, pixels.y - fromTop.y) - Vector2(Viewport().Corner);
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

Vector2Int Window::Pixels() const {
    Vector2Int pixels;
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    return pixels;
}

Vector2 Window::Size() const {
    Vector2Int size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    // At least 1 each way, as ToScreen divides by it.
    return glm::max(size, 1);
}

} // namespace Host
