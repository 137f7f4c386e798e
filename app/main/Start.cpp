// Starting the app: lockstep for scripted runs, a link handed over, the audio trace, the app's
// start-up and the engine, and the developer overlay (behind --developer or the corner hold).
#include "app/main/Start.h"

#include "app/startup/AppStartup.h"

#include "platform/DeeplinkHandler.h"
#include "platform/UrlOpener.h"

#if PIPKIN_DEVELOPER_TOOLS
#include "devtools/BugReporter.h"
#include "devtools/DevToolsSetup.h"
#include "devtools/DevUI.h"
#include "devtools/DevUICornerWatch.h"
#include "devtools/FrameRateStatsWindow.h"

#include "engine/ui/DeveloperGui.h"
#include "engine/ui/DeviceDeveloperPage.h"
#include "engine/ui/GesturesDeveloperPage.h"
#include "engine/ui/ParticlesDeveloperPage.h"
#include "engine/ui/PhysicsDeveloperPage.h"
#include "engine/ui/ViewerDeveloperPage.h"

#include <filesystem>
#include <system_error>
#endif

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Lockstep.h"
#include "engine/render/Window.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace PipkinMain {

namespace {

using platform::vumodeeplinkhandler::DeeplinkHandlerActivity;

#if PIPKIN_DEVELOPER_TOOLS
// The engine's developer pages; the 3-D viewer lists the models the build made: the engine's own
// and each game's (generated-content/<game>_models).
void InstallEnginePages() {
    engine::DeviceDeveloperPage::Install();
    engine::GesturesDeveloperPage::Install();
    std::vector<std::filesystem::path> models{PIPKIN_ENGINE_ART_DIR};
    std::error_code ec;
    for (std::filesystem::directory_iterator it(PIPKIN_GENERATED_CONTENT_DIR, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > 7 && name.ends_with("_models")) models.push_back(it->path());
    }
    engine::ViewerDeveloperPage::SetModelFolders(std::move(models));
    engine::ViewerDeveloperPage::Install();
    engine::ParticlesDeveloperPage::Install();
    engine::PhysicsDeveloperPage::Install();
}

// --view-model NAME[:CLIP]: the overlay opens on the 3-D viewer with the model, its clip playing.
void OpenViewedModel(VumoDebug::DevUI& overlay, const std::string& viewModel) {
    const size_t colon = viewModel.find(':');
    const std::string model = viewModel.substr(0, colon);
    std::string error;
    if (!engine::ViewerDeveloperPage::OpenModel(model, error)) {
        std::fprintf(stderr, "pipkin: --view-model: %s\n", error.c_str());
        return;
    }
    if (colon != std::string::npos && !engine::ViewerDeveloperPage::PlayClip(viewModel.substr(colon + 1)))
        std::fprintf(stderr, "pipkin: --view-model: %s has no clip '%s'\n", model.c_str(),
                     viewModel.substr(colon + 1).c_str());
    overlay.SelectPageWhenAdded(engine::ViewerDeveloperPage::kPageName);
}

// The overlay: shown at start with --developer, otherwise made once a grown-up holds the top-left
// corner for 20 s.
void StartDeveloperTools(const Options& options) {
    if (options.developer) {
        if (const char* support = std::getenv("PIPKIN_SUPPORT_SERVICE_URL"))
            VumoDebug::BugReporter::SetServiceBaseUrl(support);
        VumoDebug::DevUI& overlay = VumoDebug::DevUI::Create();
        VumoDebug::DevToolsSetup::Install(overlay);
        InstallEnginePages();
        if (!options.viewModel.empty()) OpenViewedModel(overlay, options.viewModel);
        // A developer's picture run of every screen in every language, into the folder given;
        // like a screen shown with --show-view, the screens are pictured without the overlay.
        const char* captureFolder = std::getenv("PIPKIN_CAPTURE_SCREENS");
        if (captureFolder && *captureFolder) {
            VumoDebug::DevToolsSetup::CaptureAllScreens(overlay, captureFolder);
        } else if (options.showView.empty()) {
            overlay.SetState(VumoDebug::DevUI::State::Visible);
            for (const char* client : {"Frame Rate Stats", "Memory Stats", "Disk Space"})
                overlay.SetClientEnabled(client, true);
            overlay.frameRateWindow().StartSampling(1.0f / 60.0f);
        }
    } else {
        // Without --developer the overlay is not made at all until a grown-up holds the top-left
        // corner for 20 s; then it shows its ":-)" button as the overlay's own hold would.
        VumoDebug::DevUICornerWatch::Install([] {
            if (const char* support = std::getenv("PIPKIN_SUPPORT_SERVICE_URL"))
                VumoDebug::BugReporter::SetServiceBaseUrl(support);
            engine::DeveloperGui::SetEnabled(true);
            VumoDebug::DevUI& overlay = VumoDebug::DevUI::Create();
            VumoDebug::DevToolsSetup::Install(overlay);
            InstallEnginePages();
            overlay.SetState(VumoDebug::DevUI::State::Button);
        });
    }
}
#endif

} // namespace

void PrepareRun(const Options& options) {
    // A scripted run in lockstep: the frame waits for work on other threads where it would go on
    // without it, and the real-time clock moves by the fixed step (from here, before anything
    // reads it), so that a loaded machine sees the same frames as a quiet one.
    if (options.frames >= 0 && options.lockstep) {
        engine::Lockstep::SetEnabled(true);
        engine::Clock::SetManual(true);
        // Without a device sound would run on wall time (when a voice ends, what waits for it goes
        // on); here the frame loop renders it, 1/60 s a frame.
        if (options.headless) engine::AudioEngine::SetManualRender(true);
    }
}

bool HandOverLink(const Options& options) {
    // A running app takes the link as a phone's running app does: this launch only hands it over.
    if (!options.url.empty() && DeeplinkHandlerActivity::HandOver(options.url)) {
        std::printf("pipkin: the link went to the running app\n");
        return true;
    }
    if (!options.url.empty()) DeeplinkHandlerActivity::SetLaunchUrl(options.url);
    DeeplinkHandlerActivity::Listen();
    return false;
}

bool StartAudioTrace(const Options& options) {
    // Before the first scene, so the trace has every sound of the run.
    if (options.audioTrace.empty()) return true;
    std::string error;
    if (engine::AudioTrace::StartFile(options.audioTrace, error)) return true;
    std::fprintf(stderr, "pipkin: --audio-trace: %s\n", error.c_str());
    return false;
}

bool StartApp(const Options& options) {
    PipkinApp::AppStartup::Options startup;
    startup.developerMode = options.developer;
    startup.phoneSafeArea = options.phoneSafeArea;
    startup.assetHost = options.assetHost;
    startup.showView = options.showView;
    // Store pages and web links open in the desktop's browser, except in headless runs.
    platform::UrlOpener::SetLaunchEnabled(!options.headless);
    if (options.seed >= 0) engine::Random::InitState(static_cast<uint32_t>(options.seed));
    PipkinApp::AppStartup::Register(startup);
    engine::Engine::Startup(PipkinApp::AppStartup::FirstScene());
#if PIPKIN_DEVELOPER_TOOLS
    StartDeveloperTools(options);
#endif
    return true;
}

void StopApp() {
    engine::Engine::Quit();
    // After the quit, so the sounds that the scenes' end stops are in the trace.
    engine::AudioTrace::Stop();
#if PIPKIN_DEVELOPER_TOOLS
    VumoDebug::DevUI::Destroy();
    VumoDebug::BugReporter::Destroy();
#endif
    DeeplinkHandlerActivity::StopListening();
    engine::Window::Destroy();
}

} // namespace PipkinMain
