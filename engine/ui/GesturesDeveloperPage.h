// GesturesDeveloperPage: the developer page "Gestures": the density the gesture thresholds are
// measured with (the device profile's) and the thresholds in pixels at it, the last gestures
// recognised with their values, and the fingers' tracks drawn over the screen while the page
// shows. Leans on engine/input's Gestures and DeviceProfile.
#pragma once

#include "engine/ui/Export.h"

#include <string>

namespace engine {

class ENGINE_UI_API GesturesDeveloperPage {
public:
    // Adds the page and starts listening to the gestures, once; later calls do nothing.
    static void Install();
    // The page's lines, as drawn.
    static std::string Summary();
};

} // namespace engine
