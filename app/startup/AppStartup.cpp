/*
 * Stores the start options, applies the settings that depend on them and then registers entry
 * points and scenes in one fixed sequence, ending with the parts handed in from above this
 * library. AddPart only collects functions, so a part has to arrive before Register walks the
 * list; that call does not run one added later. The stored options outlive the call because the
 * developer callback reads them once a scene has loaded.
 */
#include "app/startup/AppStartup.h"

#include "app/promotion/PromotionScenes.h"
#include "app/startup/BindingsStartup.h"
#include "app/startup/EntryPoints.h"
#include "app/startup/FlowScenes.h"
#include "app/startup/PipkinBundleServicesManager.h"
#include "app/startup/ScreensDeveloperPage.h"
#include "app/startup/StartupScenes.h"
#include "app/startup/internal/ArtMaterial.h"

#include "hosting/HostingEntryPoints.h"
#include "hosting/downloader/AssetHostSettings.h"
#include "hosting/downloader/PipkinDownloaderSetup.h"

#include "framework/presentation/Layout/PhoneSafeAreaSetting.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/DeveloperGui.h"
#include "platform/Connectivity.h"

#include <vector>

namespace PipkinApp {

namespace {
AppStartup::Options g_Options;
// The list is created on first use, so AddPart also works from a static initialiser in another
// source file, whichever of them runs first.
std::vector<void (*)()>& Parts() {
    static std::vector<void (*)()> parts;
    return parts;
}
} // namespace

bool AppStartup::AddPart(void (*registerPart)()) {
    Parts().push_back(registerPart);
    // The constant result lets a caller make the call as the initialiser of a static bool.
    return true;
}

void AppStartup::Register(const Options& options) {
    g_Options = options;
    // The first picture is the start-up scenes' soft backdrop: its shader compiles on the GL
    // driver's thread while the rest of the start is built, rather than in the first frame.
    if (const auto& shader = VertexColorArtMaterial()->shader()) shader->CompileAhead();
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
    BindingsStartup::RegisterEntryPoints();
    RegisterFlowScenes();
    PipkinBundle::Scenes::RegisterStartupScenes();
    VumoProductPromo::RegisterPromotionScenes();
    PipkinBundle::App::Services::PipkinBundleServicesManager::InstallHooks();
    for (auto* part : Parts()) part();
    if (options.developerMode) {
        engine::RuntimeInitialize::Register(
            engine::RuntimeInitializeLoadType::AfterSceneLoad,
            [] {
                // This runs after Register has returned, so it reads the stored copy and captures
                // nothing. With showView empty the developer page is installed; with a name, that
                // screen opens instead.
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
}

std::string AppStartup::FirstScene() { return kBootstrapScene; }

const AppStartup::Options& AppStartup::options() { return g_Options; }

} // namespace PipkinApp
