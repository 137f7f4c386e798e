// The hosting layer's start-up entry points.
#include "hosting/HostingEntryPoints.h"

#include "hosting/downloader/AssetBundleDownloadReference.h"
#include "hosting/downloader/AssetHostSettings.h"
#include "hosting/downloader/Downloader.h"
#include "hosting/downloader/DownloaderAdaptor.h"
#include "hosting/downloader/PipkinDownloaderSetup.h"
#include "hosting/downloader/ProjectAssetBundleManager.h"
#include "hosting/project/BackButtonController.h"
#include "hosting/project/ContentAnalyticsService.h"
#include "hosting/project/DynamicsManager.h"
#include "hosting/project/GlueComponents.h"
#include "hosting/project/Physics2DSettings.h"
#include "hosting/project/PortraitAppHelper.h"
#include "hosting/project/ProjectInfo.h"
#include "hosting/project/ProjectNavigator.h"
#include "hosting/project/ProjectScenes.h"
#include "hosting/project/SupportedPlatforms.h"
#include "hosting/project/TagManager.h"
#include "hosting/project/TimeManager.h"
#include "hosting/services/SkinnyAppSceneController.h"
#include "hosting/utils/DebugContext.h"

#include "engine/core/Engine.h"
#include "engine/io/ProcessState.h"

namespace PipkinApp::Hosting {

// Only the scene registration runs straight away. The other calls hand the engine a function
// pointer with a load phase and a name, for the engine to run in that phase.
void RegisterEntryPoints() {
    using engine::RuntimeInitialize;
    using Phase = engine::RuntimeInitializeLoadType;
    PipkinApp::Project::RegisterProjectScenes();
    // Four functions belong to the phase before the scene loads: the platform and environment
    // set-up, the skinny scenes and the downloader set-up. None of them can count on scene objects
    // being there.
    RuntimeInitialize::Register(Phase::BeforeSceneLoad, &PipkinApp::Platform::SupportedPlatforms::OnLoad,
                                "PipkinApp.Platform.SupportedPlatforms.OnLoad");
    RuntimeInitialize::Register(Phase::BeforeSceneLoad, &PipkinApp::Platform::SupportedEnvironments::OnLoad,
                                "PipkinApp.Platform.SupportedEnvironments.OnLoad");
    RuntimeInitialize::Register(Phase::BeforeSceneLoad,
                                &PipkinApp::Scenes::SkinnyAppSceneController::RegisterSkinnyScenesOfProject,
                                "PipkinApp.Scenes.SkinnyAppSceneController.RegisterSkinnyScenesOfProject");
    RuntimeInitialize::Register(Phase::BeforeSceneLoad,
                                &PipkinBundle::App::ContentDownloader::PipkinDownloaderSetup::OnLoad,
                                "PipkinBundle.App.ContentDownloader.PipkinDownloaderSetup.OnLoad");
    // The remaining three wait until the scene has loaded. Moving one to the earlier phase would
    // run it before the scene's objects exist.
    RuntimeInitialize::Register(Phase::AfterSceneLoad, &PipkinBundle::Utils::DebugContext::Init,
                                "PipkinBundle.Utils.DebugContext.Init");
    RuntimeInitialize::Register(Phase::AfterSceneLoad, &PipkinApp::Project::ProjectNavigator::Init,
                                "PipkinApp.Project.ProjectNavigator.Init");
    RuntimeInitialize::Register(Phase::AfterSceneLoad, &VumoContentDownloader::Internal::DownloaderAdaptor::Init,
                                "VumoContentDownloader.Internal.DownloaderAdaptor.Init");
}

// Each class clears its own static state; this function is just the list. A new hosting class that
// keeps state between calls needs a line here, or one test's values reach the next. The hooks
// registered above are not removed.
void ResetForTesting() {
    using namespace PipkinApp::Content;
    DynamicsManager::ResetForTesting();
    Physics2DSettings::ResetForTesting();
    TimeManager::ResetForTesting();
    TagManager::ResetForTesting();
    PortraitAppHelper::ResetForTesting();
    Analytics::ContentAnalyticsService::ResetForTesting();
    PipkinBundle::Utils::DebugContext::ResetForTesting();
    PipkinApp::Project::ProjectNavigator::ResetForTesting();
    PipkinApp::Project::ProjectInfo::ResetForTesting();
    PipkinApp::Project::BackButtonController::ResetForTesting();
    // A free function among the static members, covering the glue components in one call.
    PipkinApp::Project::ResetGlueComponentsForTesting();
    // The downloader is reset piece by piece: the front, its adaptor, the download references, the
    // bundle manager and the host settings each have their own call.
    VumoContentDownloader::Downloader::ResetForTesting();
    VumoContentDownloader::Internal::DownloaderAdaptor::ResetForTesting();
    VumoContentDownloader::Internal::AssetBundles::AssetBundleDownloadReference::ResetForTesting();
    PipkinBundle::App::AssetBundles::ProjectAssetBundleManager::ResetForTesting();
    PipkinBundle::App::ContentDownloader::AssetHostSettings::ResetForTesting();
}

} // namespace PipkinApp::Hosting

namespace {
// The initialiser runs during static initialisation, so the reset is registered without anyone
// calling it. It sits in the same source file as the entry points, so linking those brings it in
// too; alone in a static library's object file, it could be dropped by the linker.
const bool kProcessStateReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "hosting: settings, navigator and downloader",
                                   [] { PipkinApp::Hosting::ResetForTesting(); });
} // namespace
