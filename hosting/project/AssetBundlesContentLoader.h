// AssetBundlesContentLoader: a game's content from its two asset bundles. Load refreshes what is
// on the device, tests the network only when something still has to be fetched, loads the
// resource bundle and then the scene bundle through the shared bundle handles (holding both until
// Release), and asks the scene navigator for the main scene, waiting until its controller has
// registered. Progress runs in three equal thirds (resource bundle, scene bundle, main scene).
//
// A main scene that finished loading without registering its controller (or was never known to
// the engine) ends the load with UnknownError instead of waiting for good; the wait polls once
// per frame.
#pragma once

#include "hosting/project/IContentLoader.h"
#include "hosting/project/ProgressReport.h"

#include "framework/core/AssetBundles/AssetBundleReference.h"
#include "framework/core/Scenes/SceneReference.h"

#include <memory>
#include <string>

namespace PipkinApp::Content {

// A bundle handle's progress (0 without one).
class LoadAssetBundleProgressReportItem : public ProgressReportItem {
public:
    explicit LoadAssetBundleProgressReportItem(std::shared_ptr<VumoCore::AssetBundles::AssetBundleReference> reference)
        : m_Reference(std::move(reference)) {}
    float Progress() const override;

private:
    std::shared_ptr<VumoCore::AssetBundles::AssetBundleReference> m_Reference;
};

// The scene navigator's load progress of a scene (0 for the empty reference).
class LoadSceneProgressReportItem : public ProgressReportItem {
public:
    explicit LoadSceneProgressReportItem(VumoCore::Scenes::SceneReference scene) : m_Scene(std::move(scene)) {}
    float Progress() const override;

private:
    VumoCore::Scenes::SceneReference m_Scene;
};

class AssetBundlesContentLoader : public IContentLoader {
public:
    static constexpr const char* NoInternetErrorMessage = "Internet is not reachable.";

    AssetBundlesContentLoader(ProgressReport& progressReport, std::string resourceAssetBundleName,
                              std::string sceneAssetBundleName, VumoCore::Scenes::SceneReference mainScene);

    // Raised with the failing bundle's name and its adaptor type's name (both empty when the
    // network was not reachable).
    engine::Event<IContentLoader&, const std::string&, const std::string&> ContentLoaderAssetBundleError;

    ContentLoaderError Error() const override { return m_Error; }
    const std::string& ErrorMessage() const override { return m_ErrorMessage; }
    engine::Routine Load(engine::Ref<engine::Component> runner) override;
    engine::Routine Unload(engine::Ref<engine::Component> runner) override;
    void Release() override;

    const std::shared_ptr<VumoCore::AssetBundles::AssetBundleReference>& ResourceAssetBundle() const {
        return m_ResourceAssetBundle;
    }
    const std::shared_ptr<VumoCore::AssetBundles::AssetBundleReference>& SceneAssetBundle() const {
        return m_SceneAssetBundle;
    }
    bool ShouldLoadAssetBundles() const { return true; }

    // The kind of a bundle handle's error text.
    static ContentLoaderError ErrorFromText(const std::string& error);

private:
    engine::Routine LoadBundle(std::string name, int index,
                               std::shared_ptr<VumoCore::AssetBundles::AssetBundleReference>& slot, bool& ok);
    void Fail(const VumoCore::AssetBundles::AssetBundleReference& reference, const std::string& name);

    ContentLoaderError m_Error = ContentLoaderError::None;
    std::string m_ErrorMessage;
    std::shared_ptr<VumoCore::AssetBundles::AssetBundleReference> m_ResourceAssetBundle;
    std::shared_ptr<VumoCore::AssetBundles::AssetBundleReference> m_SceneAssetBundle;
    ProgressReport& m_ProgressReport;
    std::string m_ResourceAssetBundleName;
    std::string m_SceneAssetBundleName;
    VumoCore::Scenes::SceneReference m_MainSceneReference;
};

} // namespace PipkinApp::Content
