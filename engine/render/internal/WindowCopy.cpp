// WindowCopy: GLX_MESA_copy_sub_buffer and the drawable's size through libepoxy, on SDL's X11
// driver only.
#include "engine/render/internal/WindowCopy.h"

#include <SDL.h>
#include <epoxy/glx.h>

#include <cstring>

namespace engine::render_internal {

bool CanCopyBackBufferToWindow() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return false;
    ::Display* display = glXGetCurrentDisplay(); // X11's, not the engine's Display
    GLXContext context = glXGetCurrentContext();
    if (!display || !context || !glXGetCurrentDrawable()) return false;
    int screen = 0;
    if (glXQueryContext(display, context, GLX_SCREEN, &screen) != Success) return false;
    return epoxy_has_glx_extension(display, screen, "GLX_MESA_copy_sub_buffer");
}

void CopyBackBufferToWindow(int x, int y, int width, int height) {
    ::Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (display && drawable && width > 0 && height > 0) glXCopySubBufferMESA(display, drawable, x, y, width, height);
}

bool CurrentDrawableSize(int& width, int& height) {
    ::Display* display = glXGetCurrentDisplay();
    const GLXDrawable drawable = glXGetCurrentDrawable();
    if (!display || !drawable) return false;
    // Answered by the server (the window's size there), not from the driver's own record.
    unsigned w = 0, h = 0;
    glXQueryDrawable(display, drawable, GLX_WIDTH, &w);
    glXQueryDrawable(display, drawable, GLX_HEIGHT, &h);
    if (w == 0 || h == 0) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

} // namespace engine::render_internal
