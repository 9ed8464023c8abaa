#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/DrawStats.h"
#include "engine/render/PixelRect.h"

#include <memory>
#include <string_view>

namespace Engine {

// Draws the running scene and changes nothing in it: the lowest camera's models with their shadows, the panels that
// stand in the world, the models of the higher cameras, and the screen's UI. It needs a current OpenGL ES 3 context
// (no depth buffer, no multisampling) for as long as it lives, and serves one run of the engine.
class Renderer {
public:
    // Throws if the driver cannot do what is needed.
    Renderer();
    ~Renderer();

    // Draws a frame into a part of the window, and black around it.
    DrawStats DrawToWindow(PixelRect viewport);

    // Draws a frame that is not shown, and waits until it is finished.
    DrawStats DrawOffscreen(glm::ivec2 size);

    // The last frame that was drawn.
    Bitmap Capture() const;

    // The picture that the UI shows for a sprite's path. Throws if there is none.
    Bitmap PaintSprite(std::string_view path, int pixels);

private:
    class Frame;
    std::unique_ptr<Frame> _frame;
};

} // namespace Engine
