// The hosting layer's start-up entry points.
#include "hosting/HostingEntryPoints.h"

#include "hosting/downloader/DownloaderAdaptor.h"
#include "hosting/downloader/PipkinDownloaderSetup.h"
#include "hosting/project/ProjectNavigator.h"
#include "hosting/project/ProjectScenes.h"
#include "hosting/services/SkinnyAppSceneController.h"
#include "hosting/utils/DebugContext.h"

#include "engine/core/Engine.h"

namespace PipkinApp::Hosting {

void RegisterEntryPoints() {
    using engine::RuntimeInitialize;
    using Phase = engine::RuntimeInitializeLoadType;
    PipkinApp::Project::RegisterProjectScenes();
    RuntimeInitialize::Register(Phase::BeforeSceneLoad,
                                &PipkinApp::Scenes::SkinnyAppSceneController::RegisterSkinnyScenesOfProject,
                                "PipkinApp.Scenes.SkinnyAppSceneController.RegisterSkinnyScenesOfProject");
    RuntimeInitialize::Register(Phase::BeforeSceneLoad,
                                &PipkinBundle::App::ContentDownloader::PipkinDownloaderSetup::OnLoad,
                                "PipkinBundle.App.ContentDownloader.PipkinDownloaderSetup.OnLoad");
    RuntimeInitialize::Register(Phase::AfterSceneLoad, &PipkinBundle::Utils::DebugContext::Init,
                                "PipkinBundle.Utils.DebugContext.Init");
    RuntimeInitialize::Register(Phase::AfterSceneLoad, &PipkinApp::Project::ProjectNavigator::Init,
                                "PipkinApp.Project.ProjectNavigator.Init");
    RuntimeInitialize::Register(Phase::AfterSceneLoad, &VumoContentDownloader::Internal::DownloaderAdaptor::Init,
                                "VumoContentDownloader.Internal.DownloaderAdaptor.Init");
}

} // namespace PipkinApp::Hosting
