// WindowCopy: GLX_MESA_copy_sub_buffer through libepoxy, on SDL's X11 driver only.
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

} // namespace engine::render_internal
