// AppStartup: what the executable registers before the engine starts: the app's scenes, its
// start-up entry points, and the first scene to load.
#pragma once

#include "app/Export.h"

#include <string>

namespace PipkinApp {

class APP_API AppStartup {
public:
    struct Options {
        bool developerMode = false;
        bool phoneSafeArea = false;
        // Where the games' bundles download from; empty: they ship with the app.
        std::string assetHost;
        // Developer mode: a screen of the shell (a view type's full name) to open at start, for
        // pictures of it without the developer overlay.
        std::string showView;
    };
    static void Register(const Options& options);
    // Parts of the app above its own library (the home menu) hand in their registration from
    // their front door; Register runs each of them after the app's own.
    static bool AddPart(void (*registerPart)());
    static std::string FirstScene();
    static const Options& options();
};

} // namespace PipkinApp
