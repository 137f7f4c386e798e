// The developer overlay's way in for a run started without --developer: a watcher of the
// top-left corner that makes nothing and draws nothing until the corner has been held for the
// overlay's 20 s, then calls its opener once and ends. Until then the app pays for no overlay:
// no GUI context, no frames of its own, only a wake-up at the end of a hold in progress.
#pragma once

#include "devtools/Export.h"

#include <functional>

namespace VumoDebug {

class DEVTOOLS_API DevUICornerWatch {
public:
    static constexpr double kHoldSeconds = 20.0;

    // Starts watching (again); `open` runs once, on the frame the hold reaches kHoldSeconds.
    static void Install(std::function<void()> open);
    static void Uninstall();
    static bool installed();

    // Whether a press at this point (pixels, origin at the lower left as the engine's input has it)
    // lies in the corner square of a screen of the given size.
    static bool InCorner(float x, float y, float screenWidth, float screenHeight);
};

} // namespace VumoDebug
