// ContentInfo: the report, the loader's life, the authored fields; AssetBundlesContentInfo's
// loader and its hooks into the activation calls and the content analytics.
#include "hosting/project/ContentInfo.h"

#include "hosting/internal/AssetLink.h"
#include "hosting/internal/Json.h"
#include "hosting/project/AssetBundlesContentLoader.h"
#include "hosting/project/ContentAnalyticsService.h"

#include "engine/core/TypeOf.h"

namespace PipkinApp::Content {

// Called by RegisterHosting() (hosting/RegisterHosting.cpp).
void RegisterContentInfo() { engine::TypeRegistry::Register<AssetBundlesContentInfo>(); }

namespace {

using Analytics::ContentAnalyticsService;
} // namespace

// Runs a hosted game's loader and ties its events to the activation hooks and the content
// analytics. LoadContent makes a new loader for each load and keeps it in ContentLoader, where
// unloading, releasing and the error getters find it later. The progress report is made on first
// use and then reused, so the reference given to a loader stays valid for the life of the info.
// AssetBundlesContentInfo supplies the concrete loader and subscribes to its events.
ProgressReport& ContentInfo::LoadProgressReport() {
    if (!m_ProgressReport) m_ProgressReport = std::make_unique<ProgressReport>();
    return *m_ProgressReport;
}

engine::Routine ContentInfo::LoadContent(engine::Ref<engine::Component> runner) {
    LoadProgressReport().Reset();
    // Replaces the loader of the previous load, and with it the error the getters report. A null
    // result ends the load without any event.
    ContentLoader = CreateContentLoader(LoadProgressReport());
    if (!ContentLoader) co_return;
    auto loader = ContentLoader; // kept alive for the whole load
    co_await loader->Load(runner);
}

engine::Routine ContentInfo::UnloadContent(engine::Ref<engine::Component> runner) {
    if (!ContentLoader) co_return;
    // A second owner for the length of the unload, since a new LoadContent could replace the
    // member while this is suspended.
    auto loader = ContentLoader;
    co_await loader->Unload(runner);
}

// Gives the bundles back at once, without the unload events and so without the deactivation hooks.
// The loader itself stays, so its error can still be read.
void ContentInfo::ReleaseContent() {
    if (ContentLoader) ContentLoader->Release();
}

ContentLoaderError ContentInfo::GetContentLoaderError() const {
    return ContentLoader ? ContentLoader->Error() : ContentLoaderError::None;
}

std::string ContentInfo::ContentLoaderErrorMessage() const {
    return ContentLoader ? ContentLoader->ErrorMessage() : std::string();
}

std::string ContentInfo::ToString() const {
    std::string name;
    // Finding the submodule name may throw. This text is used in logs and refusals, so the
    // object's own name stands in when that fails or gives an empty name.
    try {
        name = SubmoduleName();
    } catch (const std::exception&) {}
    return (name.empty() ? this->name() : name) + " (" + TypeName() + ")";
}

void ContentInfo::Deserialize(const nlohmann::json& j) {
    m_MainScene = internal::ReadScene(j, "m_MainScene");
    m_DynamicsManager = internal::ReadObject<DynamicsManager>(j, "m_DynamicsManager");
    m_GraphicsSettings = internal::ReadObject<GraphicsSettings>(j, "m_GraphicsSettings");
    m_Physics2DSettings = internal::ReadObject<Physics2DSettings>(j, "m_Physics2DSettings");
    m_TagManager = internal::ReadObject<TagManager>(j, "m_TagManager");
    m_TimeManager = internal::ReadObject<TimeManager>(j, "m_TimeManager");
}

void AssetBundlesContentInfo::Deserialize(const nlohmann::json& j) {
    ContentInfo::Deserialize(j);
    internal::Read(j, "m_ResourceAssetBundleName", m_ResourceAssetBundleName);
    internal::Read(j, "m_SceneAssetBundleName", m_SceneAssetBundleName);
}

std::shared_ptr<IContentLoader> AssetBundlesContentInfo::CreateContentLoader(ProgressReport& progressReport) {
    // MainScene() is virtual, so a game's override decides which scene is loaded. The handlers
    // below capture this, so the info must be alive whenever the loader raises an event.
    auto loader = std::make_shared<AssetBundlesContentLoader>(progressReport, m_ResourceAssetBundleName,
                                                              m_SceneAssetBundleName, MainScene());
    loader->ContentLoaderWillLoadContent.Add([this](IContentLoader&) {
        // Runs before the timer starts, so the hook's own time is not part of the measured bundle
        // load.
        OnWillActivateContent();
        ContentAnalyticsService::TrackContentLoadAssetBundlesStart(*this);
    });
    loader->ContentLoaderDidLoadContent.Add([this](IContentLoader&, bool success) {
        // Runs before the exit is sent, so here the hook's time does count towards the load. A
        // failed load skips the hook but still closes the measurement.
        if (success) OnDidActivateContent();
        ContentAnalyticsService::TrackContentLoadAssetBundlesExit(*this, success);
    });
    loader->ContentLoaderWillLoadMainScene.Add(
        [this](IContentLoader&) { ContentAnalyticsService::TrackContentLoadMainSceneStart(*this); });
    loader->ContentLoaderDidLoadMainScene.Add([this](IContentLoader&, bool success) {
        ContentAnalyticsService::TrackContentLoadMainSceneExit(*this, success);
    });
    loader->ContentLoaderAssetBundleError.Add(
        [this](IContentLoader& l, const std::string& bundle, const std::string& adaptorType) {
            // The kind and message come from the loader, which sets them before it raises this
            // event.
            ContentAnalyticsService::TrackAssetBundleContentError("AssetBundlesContentLoader", SubmoduleName(),
                                                                  PipkinApp::Content::ToString(l.Error()), bundle,
                                                                  adaptorType, l.ErrorMessage());
        });
    loader->ContentLoaderWillUnloadContent.Add([this](IContentLoader&) { OnWillDeactivateContent(); });
    loader->ContentLoaderDidUnloadContent.Add([this](IContentLoader&, bool success) {
        // AssetBundlesContentLoader::Unload passes true whether or not the load before it
        // succeeded, so state changed in OnWillActivateContent can be restored here.
        if (success) OnDidDeactivateContent();
    });
    return loader;
}

} // namespace PipkinApp::Content
