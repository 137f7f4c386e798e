// DeviceDeveloperPage: the developer page "Device": what the app runs as (the device profile, the
// screen's size, density and safe area, memory, the quality level and screen samples), with
// choices for another shipped device, another quality level or other samples, applied at once.
// Leans on engine/input's DeviceProfile and Screen and engine/core's QualitySettings.
#pragma once

#include "engine/ui/Export.h"

#include <string>

namespace engine {

class ENGINE_UI_API DeviceDeveloperPage {
public:
    // Adds the page once; later calls do nothing.
    static void Install();
    // What choosing a device on the page does: applies the shipped profile of that name (a name
    // the page does not list is refused as the profile reader refuses it).
    static void ChooseDevice(const std::string& name);
    // The page's lines of facts, as drawn.
    static std::string Summary();
};

} // namespace engine
