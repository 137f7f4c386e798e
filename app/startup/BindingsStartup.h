// BindingsStartup: starts the platform bindings in the order the services start, until the
// services manager exists to do it:
//   after the first scene   a crash record that can no longer be sent is deleted (analytics not
//                           configured), immersive mode is handed to the services manager (which
//                           starts it, the deep-link service and the attribution keys), the
//                           crash-report client's default attributes, and the deep links' view
//                           of the project navigator;
//   at quit                 the last analytics requests get a moment to finish.
// The analytics tracker (it sends only when configured) and the app start with its launch count
// start from StartAnalytics, the services manager's analytics step, which a run whose data
// collection is restricted skips.
// The services that wait for a grown-up (the event SDK, the crash-report client, the attribution
// conversion request) start once per run from StartAfterGrownUpGate, which the services manager
// calls when the grown-up gate is first passed.
#pragma once

#include "app/Export.h"

namespace PipkinApp {

class APP_API BindingsStartup {
public:
    static void RegisterEntryPoints();
    // The app's tracker and the app start with its launch count: the services' analytics step.
    static void StartAnalytics();
    // Once per run, at the first pass of the grown-up gate; later calls do nothing.
    // loadConversionData false (data collection restricted): no attribution conversion request.
    static void StartAfterGrownUpGate(bool loadConversionData = true);
    static bool StartedAfterGrownUpGate();
    // The A/B tests the app registers (none of its own yet); the bootstrap applies their cache.
    static const char* const* RegisteredABTests();
};

} // namespace PipkinApp
