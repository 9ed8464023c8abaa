#pragma once

namespace Engine {

// An OpenGL ES 3 context that needs no window and no display, for screenshots and tests. It is current on the creating
// thread for as long as it lives, and must outlive every `Renderer` made under it. Throws if there is no driver.
class OffscreenContext {
public:
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* _display = nullptr;
    void* _context = nullptr;
};

} // namespace Engine
