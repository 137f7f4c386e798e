// The frame loop: scripted frames (--frames, with the scripted fingers, time scale and pictures)
// or frames at the frame rate until the window closes.
#pragma once

#include "app/main/CommandLine.h"

namespace engine {
class Window;
}

namespace PipkinMain {

// Runs frames until the run or the window ends; returns 0, or 1 when a picture could not be written.
int RunFrameLoop(engine::Window& window, Options& options);

} // namespace PipkinMain
