#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Preview {

// How templates are to be shown.
struct Setup {
    std::vector<std::string> Triggers;
    std::vector<std::string> Bools;
    std::vector<float> Seconds{1}; // One picture for each, counted from the triggers.
    float SettleSeconds = 1;       // Pass before the triggers, if there are any.
    int Side = 360;                // Of a model's picture.
    float ViewWidth = 0;           // In tiles; 0 fits each model.
    float Pitch = 50;
    float Yaw = 0;
    std::string Ground = "#A5DF58";
    bool Portraits = false;
};

// Takes pictures of templates, each alone in an engine without the game running. A model stands on a lawn under the
// game's camera angle; a piece of UI is put on a canvas; a template with a camera of its own is shown through that.
class Studio {
public:
    Studio(const Engine::Environment& environment, Setup setup);

    std::vector<Engine::Bitmap> Shoot(const std::string& path);

private:
    Engine::GameObject& Stage(const std::string& path);
    void Play(float seconds);

    Setup _setup;
    Engine::Screen::Metrics _screen;
    Engine::OffscreenContext _gl;
    Engine::Runtime _runtime;
    Engine::Renderer _renderer;
};

// Lays pictures out in rows, from the top left.
Engine::Bitmap ContactSheet(const std::vector<Engine::Bitmap>& pictures, int columns);

} // namespace Preview
