// BindingsStartup: starts the platform bindings in the order the services start, until the
// services manager exists to do it:
//   before the first scene  the analytics tracker (it sends only when configured) and the app
//                           start with its launch count;
//   after the first scene   a crash record that can no longer be sent is deleted (analytics not
//                           configured), the deep-link service with its action, immersive mode,
//                           the attribution keys (only when configured; the conversion request
//                           itself waits for the grown-up gate), the A/B tests from their cached
//                           configuration, the crash-report client's default attributes, and the
//                           home-menu stand-in on the home scene;
//   at quit                 the last analytics requests get a moment to finish.
// The services that wait for a grown-up (the event SDK, the crash-report client, the attribution
// conversion request) start once per run from StartAfterGrownUpGate, which the grown-up gate
// calls when it is first passed.
#pragma once

#include <string>

namespace PipkinApp {

class BindingsStartup {
public:
    // homeScene: the scene that stands in for the home menu (the interim menu goes there).
    static void RegisterEntryPoints(const std::string& homeScene);
    // Once per run, at the first pass of the grown-up gate; later calls do nothing.
    static void StartAfterGrownUpGate();
    static bool StartedAfterGrownUpGate();
    // The A/B tests the app registers (none of its own yet).
    static const char* const* RegisteredABTests();
};

} // namespace PipkinApp
