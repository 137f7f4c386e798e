// AppStartup: what the executable registers before the engine starts: the app's scenes, its
// start-up entry points, and the first scene to load.
#pragma once

#include <string>

namespace PipkinApp {

class AppStartup {
public:
    struct Options {
        bool developerMode = false;
        bool phoneSafeArea = false;
        // Developer mode: a screen of the shell (a view type's full name) to open at start, for
        // pictures of it without the developer overlay.
        std::string showView;
        // Where the games' bundles download from; empty: they ship with the app.
        std::string assetHost;
    };
    static void Register(const Options& options);
    static std::string FirstScene();
    static const Options& options();
};

} // namespace PipkinApp
