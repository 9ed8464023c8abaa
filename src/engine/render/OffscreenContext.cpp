/*
 * Makes an OpenGL ES context current without any surface, and turns a failed step into an
 * exception with EGL's error code.
 */
#include "engine/render/OffscreenContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Engine {
namespace {

void Require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available (EGL error {:#x})", eglGetError()));
}

} // namespace

OffscreenContext::OffscreenContext()
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    // The order matters: the display must be initialised first, and the bound API decides what
    // kind of context is created next.
    Require(_display != EGL_NO_DISPLAY && eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API));
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    Require(_context != EGL_NO_CONTEXT && eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context));
}

OffscreenContext::~OffscreenContext() {
    // A context that is still current would not be destroyed until it is released.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

} // namespace Engine
