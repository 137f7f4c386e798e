// Display: surface size and redraw requests.
#include "engine/render/Display.h"

#include "engine/input/Screen.h"
#include "engine/render/Window.h"
#include "engine/render/internal/RenderLoop.h"

namespace engine {

// Answers size and headless queries from the main window, looked up afresh on each call, and
// forwards redraw requests to the render loop. Without a main window the size comes from Screen,
// and the display counts as headless.
int Display::renderingWidth() {
    if (Window* w = Window::main()) return w->width();
    return Screen::width();
}

int Display::renderingHeight() {
    if (Window* w = Window::main()) return w->height();
    return Screen::height();
}

bool Display::headless() {
    Window* w = Window::main();
    return !w || w->headless();
}

void Display::RequestRedraw() { render_internal::RenderLoop::RequestRedraw(); }
void Display::SetPartialRedraws(bool on) { render_internal::RenderLoop::SetPartialRedraws(on); }
bool Display::partialRedraws() { return render_internal::RenderLoop::partialRedraws(); }

} // namespace engine
