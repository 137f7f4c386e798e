// The developer pages the app's overlay carries besides its own: the crash test, the store's
// server configuration, the capture of localized screens and the 3D text. The app calls Install
// once the overlay exists (developer mode only).
#pragma once

#include "devtools/Export.h"

namespace VumoDebug {
class DevUI;

class DEVTOOLS_API DevToolsSetup {
public:
    static void Install(DevUI& overlay);
    // Starts a capture of every screen in every language into `folder` (a developer's run of
    // the app with PIPKIN_CAPTURE_SCREENS set); the app quits when it has ended.
    static void CaptureAllScreens(DevUI& overlay, const char* folder);
};

} // namespace VumoDebug
