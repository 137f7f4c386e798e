// ContentInfo: the authored description of one hosted game: its main scene, its engine settings,
// its progress report and the loader it makes. AssetBundlesContentInfo is the kind every game
// uses; each game derives its own (named "<Game>.ContentInfo"), whose type names it in the
// submodule map, and may override the four activation hooks (calling the base first). A game that
// changes global state in OnWillActivateContent restores it in OnDidDeactivateContent, which also
// runs after a failed load.
#pragma once

#include "hosting/Export.h"

#include "hosting/project/DynamicsManager.h"
#include "hosting/project/GraphicsSettings.h"
#include "hosting/project/IContentLoader.h"
#include "hosting/project/Physics2DSettings.h"
#include "hosting/project/ProgressReport.h"
#include "hosting/project/TagManager.h"
#include "hosting/project/TimeManager.h"

#include "framework/core/Scenes/SceneReference.h"
#include "framework/core/Submodules/SubmoduleInfo.h"

#include <memory>
#include <string>

namespace PipkinApp::Content {

class HOSTING_API ContentInfo : public VumoCore::Submodules::SubmoduleInfo {
public:
    VumoCore::Scenes::SceneReference m_MainScene;
    engine::Ref<DynamicsManager> m_DynamicsManager;
    engine::Ref<GraphicsSettings> m_GraphicsSettings;
    engine::Ref<Physics2DSettings> m_Physics2DSettings;
    engine::Ref<TagManager> m_TagManager;
    engine::Ref<TimeManager> m_TimeManager;
    // The loader made by the last LoadContent.
    std::shared_ptr<IContentLoader> ContentLoader;

    virtual VumoCore::Scenes::SceneReference MainScene() const { return m_MainScene; }
    virtual std::shared_ptr<IContentLoader> CreateContentLoader(ProgressReport& progressReport) = 0;
    // When the loader starts loading, before any bundle work.
    virtual void OnWillActivateContent() {}
    // After both bundles loaded, before the main scene loads.
    virtual void OnDidActivateContent() {}
    // When the loader starts unloading.
    virtual void OnWillDeactivateContent() {}
    // After a successful unload.
    virtual void OnDidDeactivateContent() {}

    ProgressReport& LoadProgressReport();
    // Resets the report, makes a new loader and runs its load.
    engine::Routine LoadContent(engine::Ref<engine::Component> runner);
    engine::Routine UnloadContent(engine::Ref<engine::Component> runner);
    void ReleaseContent();
    // None, and empty text, without a loader.
    ContentLoaderError GetContentLoaderError() const;
    std::string ContentLoaderErrorMessage() const;

    // The text form used in logs and refusals: "<submodule name> (<type>)".
    std::string ToString() const;

    void Deserialize(const nlohmann::json& json) override;

private:
    std::unique_ptr<ProgressReport> m_ProgressReport;
};

class HOSTING_API AssetBundlesContentInfo : public ContentInfo {
public:
    std::string m_ResourceAssetBundleName;
    std::string m_SceneAssetBundleName;
    const std::string& ResourceAssetBundleName() const { return m_ResourceAssetBundleName; }
    const std::string& SceneAssetBundleName() const { return m_SceneAssetBundleName; }

    // An AssetBundlesContentLoader whose events drive the hooks and the content analytics.
    std::shared_ptr<IContentLoader> CreateContentLoader(ProgressReport& progressReport) override;

    void Deserialize(const nlohmann::json& json) override;
};

} // namespace PipkinApp::Content
