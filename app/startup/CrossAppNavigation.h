// The cross-app panel: the family's other apps, each shown to download (not installed), to play
// (installed), or to play once every available app is installed. Playing opens the app by its
// bundle id or URL scheme (nothing opens without one); downloading passes the grown-up gate
// first, then reopens the panel and opens the app's store page; a failed or cancelled gate opens
// nothing. The banner of the home menu opens the panel with touch off until it closes, and its
// impression is reported even when the panel cannot open.
#pragma once

#include "app/Export.h"

#include "screens/apps/AbstractProductStoreApps.h"
#include "screens/core/Coordinator.h"
#include "screens/core/StoreBundlesAppName.h"
#include "screens/views/ActionView.h"

#include <memory>
#include <optional>
#include <vector>

namespace PipkinBundle::Store::CrossAppNavigation {

namespace CrossAppNavigationAnalytics {
inline constexpr const char* Event_CrossAppNavImpression = "Cross App Nav Impression";
inline constexpr const char* Event_CrossAppNavResult = "Cross App Nav Result";
APP_API std::string GetContextValue();
} // namespace CrossAppNavigationAnalytics

enum class CrossAppNavigationState { Download = 0, Play = 1, PlayWhenAllAppsDownloaded = 2 };

class CrossAppNavigationStateResolver : public VumoStore::AbstractProductStateResolver<CrossAppNavigationState> {
public:
    CrossAppNavigationState ResolveState() override;
};

class APP_API CrossAppNavigationProduct : public VumoStore::AbstractProductStoreApp<CrossAppNavigationState> {
public:
    VumoStore::StoreBundlesAppName m_AppName = VumoStore::StoreBundlesAppName::Unknown;
    engine::Ref<engine::Button> m_ContainerButton;
    // The look shown in each state, by the state's value.
    std::vector<engine::Ref<engine::GameObject>> m_StateObjects;
    engine::ActionT<VumoStore::StoreBundlesAppName> DownloadAction;

    const VumoStore::ProductStoreResolver* ProductStoreResolver() override;
    VumoStore::AbstractProductStateResolver<CrossAppNavigationState>* ProductStateResolver() override;
    void OnPreStateActivation() override;
    void OnPostStateActivation(CrossAppNavigationState state) override;
    void Play();
    void Download();
    void Start() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    std::optional<CrossAppNavigationStateResolver> m_Resolver;
};

class CrossAppNavigationController : public VumoStore::AbstractProductStoreAppsController<CrossAppNavigationState> {
public:
    // Entries for apps of another platform are hidden; the others download through the action.
    void Initialize(engine::ActionT<VumoStore::StoreBundlesAppName> productDownloadAction);
    void RefreshStoreProductApps() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

class APP_API CrossAppNavigationView : public VumoStore::ActionView {
public:
    engine::ActionT<VumoStore::StoreBundlesAppName> ProductDownloadAction;
    engine::Ref<CrossAppNavigationController> m_CrossAppNavigationController;
    void OnWillAppear(bool animated) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Authored: m_Products, a list of {"m_AppName": "<app>", "m_Button": path, "m_States": [paths]}.
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
};

class CrossAppNavigationCoordinator : public VumoStore::Coordinator,
                                      public std::enable_shared_from_this<CrossAppNavigationCoordinator> {
public:
    engine::Action CloseAction;
    void OnProductRequestedDownload(VumoStore::StoreBundlesAppName appName);

protected:
    engine::Routine RunImpl() override;
    void RunCrossAppNavigation();
    void OnClose();
};

class CrossAppNavigationBannerController : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_ContentContainer;
    void Show();
    void Hide();
    void SetVisibleState(bool visible);
    void OpenCrossAppNavigationPanel();
    void OnClose();
};

} // namespace PipkinBundle::Store::CrossAppNavigation
