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
#pragma once

#include <string>

namespace PipkinApp {

class BindingsStartup {
public:
    // homeScene: the scene that stands in for the home menu (the interim menu goes there).
    static void RegisterEntryPoints(const std::string& homeScene);
    // The A/B tests the app registers (none of its own yet).
    static const char* const* RegisteredABTests();
};

} // namespace PipkinApp
