#include "app/startup/AppStartup.h"

#include "app/startup/BindingsStartup.h"
#include "app/startup/EntryPoints.h"
#include "app/startup/FlowScenes.h"
#include "app/startup/NavigationDemo.h"
#include "app/startup/ScreensDeveloperPage.h"

#include "hosting/HostingEntryPoints.h"
#include "hosting/downloader/AssetHostSettings.h"
#include "hosting/downloader/PipkinDownloaderSetup.h"

#include "framework/presentation/Layout/PhoneSafeAreaSetting.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/DeveloperGui.h"
#include "platform/Connectivity.h"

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
    PipkinBundle::App::ContentDownloader::AssetHostSettings::SetAssetHostUrlForThisRun(options.assetHost);
    platform::Connectivity::Install();
    RegisterEntryPoints();
    PipkinApp::Hosting::RegisterEntryPoints();
    if (options.developerMode) VumoContentDownloader::Internal::DownloaderDevUI::AddDeveloperPage();
    // The first scene is the intro; the meadow stands in for the home menu.
    BindingsStartup::RegisterEntryPoints(kNavigationDemoMeadowScene);
    RegisterNavigationDemo();
    if (options.developerMode) {
        engine::RuntimeInitialize::Register(
            engine::RuntimeInitializeLoadType::AfterSceneLoad,
            [] {
                if (g_Options.showView.empty()) {
                    ScreensDeveloperPage::Install();
                } else {
                    ScreensDeveloperPage::Open(g_Options.showView, false);
                    // A picture of the screen alone: no overlay window over it.
                    engine::DeveloperGui::SetEnabled(false);
                }
            },
            "PipkinApp.ScreensDeveloperPage");
    }
    RegisterFlowScenes();
}

std::string AppStartup::FirstScene() { return kIntroScene; }

const AppStartup::Options& AppStartup::options() { return g_Options; }

} // namespace PipkinApp
