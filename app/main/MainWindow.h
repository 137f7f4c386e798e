// The window that stands in for the phone's screen (offscreen with --headless).
#pragma once

#include "app/main/CommandLine.h"

namespace engine {
class Window;
}

namespace PipkinMain {

// Opens the window and its GL context while the built-in resources load on a worker; null (after
// saying why on stderr) when it cannot be opened.
engine::Window* OpenMainWindow(const Options& options);

} // namespace PipkinMain
