// XvfbServer: an X server of a test's own (Xvfb, the virtual framebuffer one) on a free display,
// for tests of a real window: SDL's X11 driver with Mesa's software GL over GLX, as a desktop
// without a graphics card runs the app. The server ends with the object, or with the thread that
// started it if the process dies first. Tests skip where Xvfb is not installed (available()).
#pragma once

#include "engine/testing/Export.h"

#include <string>
#include <sys/types.h>

namespace engine::testing {

class PIPKIN_TESTING_API XvfbServer {
public:
    // True when an Xvfb program is on the PATH.
    static bool available();

    // Starts a server with one screen of width x height pixels at 24 bits; `dpi` above 0 gives
    // the screen that density (its size in millimetres follows). Waits until it accepts clients.
    XvfbServer(int width, int height, int dpi = 0);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // True once the server accepts clients; else `error()` says why.
    bool running() const { return !m_Display.empty(); }
    // The value for DISPLAY (":N").
    const std::string& display() const { return m_Display; }
    const std::string& error() const { return m_Error; }

private:
    pid_t m_Pid = -1;
    std::string m_Display;
    std::string m_Error;
};

} // namespace engine::testing
