// ImmersiveModeUtil: a phone's full-screen mode, switched on at start and again before every
// scene change. The desktop window has no such mode: the call is logged and nothing changes.
#pragma once

#include "app/Export.h"

namespace VumoImmersiveMode {

class APP_API ImmersiveModeUtil {
public:
    static void RegisterWithSceneNavigator();
    static void ActivateImmersiveMode();
    // How often it was asked for in this run (for checks).
    static int ActivationCount();
};

} // namespace VumoImmersiveMode
