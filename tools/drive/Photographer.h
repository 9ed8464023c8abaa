#pragma once

#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"

namespace Drive {

struct Command;

// Draws the running game without a window.
class Photographer {
public:
    Engine::DrawStats Draw();
    Engine::Bitmap Screenshot();

private:
    Engine::OffscreenContext _gl;
    Engine::Renderer _renderer;
};

void ScreenshotCommand(Command& command);
void ProfileDrawCommand(Command& command);

} // namespace Drive
