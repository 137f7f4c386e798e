#include "app/startup/AppStartup.h"

#include "app/startup/EntryPoints.h"
#include "app/startup/NavigationDemo.h"

namespace PipkinApp {

namespace {
AppStartup::Options g_Options;
}

void AppStartup::Register(const Options& options) {
    g_Options = options;
    RegisterEntryPoints();
    RegisterNavigationDemo();
}

std::string AppStartup::FirstScene() { return kNavigationDemoMeadowScene; }

const AppStartup::Options& AppStartup::options() { return g_Options; }

} // namespace PipkinApp
