#include "app/startup/AppStartup.h"

#include "app/startup/BindingsStartup.h"
#include "app/startup/EntryPoints.h"
#include "app/startup/NavigationDemo.h"

#include "framework/presentation/Layout/PhoneSafeAreaSetting.h"

#include "engine/input/Input.h"
#include "engine/ui/DeveloperGui.h"

namespace PipkinApp {

namespace {
AppStartup::Options g_Options;
}

void AppStartup::Register(const Options& options) {
    g_Options = options;
    if (options.developerMode) {
        engine::Input::SetDeveloperSimulation(true);
        engine::DeveloperGui::SetEnabled(true);
    }
    VumoLayout::PhoneSafeAreaSetting::Apply(options.phoneSafeArea);
    RegisterEntryPoints();
    BindingsStartup::RegisterEntryPoints(FirstScene());
    RegisterNavigationDemo();
}

std::string AppStartup::FirstScene() { return kNavigationDemoMeadowScene; }

const AppStartup::Options& AppStartup::options() { return g_Options; }

} // namespace PipkinApp
