// The cross-app panel: the family's other apps, each shown to download (not installed), to play
// (installed), or to play once every available app is installed. Leaving the app either way
// passes the grown-up gate first, then reopens the panel: downloading opens the app's store page,
// playing opens the app by its bundle id or URL scheme (without one nothing opens and no gate is
// asked for); a failed or cancelled gate opens nothing. The banner of the home menu (its button in
// the menu's top corner) opens the panel with touch off until it closes, and its impression is
// reported even when the panel cannot open.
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
    // Set by the panel: what opening an installed app goes through (the grown-up gate). Without it
    // Play opens nothing.
    engine::ActionT<VumoStore::StoreBundlesAppName> PlayAction;

    const VumoStore::ProductStoreResolver* ProductStoreResolver() override;
    VumoStore::AbstractProductStateResolver<CrossAppNavigationState>* ProductStateResolver() override;
    void OnPreStateActivation() override;
    void OnPostStateActivation(CrossAppNavigationState state) override;
    void Play();
    void Download();
    // Opens the app by its bundle id or URL scheme; false (nothing opened) without one.
    static bool OpenApp(VumoStore::StoreBundlesAppName appName);
    static bool CanOpenApp(VumoStore::StoreBundlesAppName appName);
    void Start() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    std::optional<CrossAppNavigationStateResolver> m_Resolver;
};

class CrossAppNavigationController : public VumoStore::AbstractProductStoreAppsController<CrossAppNavigationState> {
public:
    // Entries for apps of another platform are hidden; the others download and play through the
    // actions.
    void Initialize(engine::ActionT<VumoStore::StoreBundlesAppName> productDownloadAction,
                    engine::ActionT<VumoStore::StoreBundlesAppName> productPlayAction = nullptr);
    void RefreshStoreProductApps() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

class APP_API CrossAppNavigationView : public VumoStore::ActionView {
public:
    engine::ActionT<VumoStore::StoreBundlesAppName> ProductDownloadAction;
    engine::ActionT<VumoStore::StoreBundlesAppName> ProductPlayAction;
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
    void OnProductRequestedPlay(VumoStore::StoreBundlesAppName appName);

protected:
    engine::Routine RunImpl() override;
    void RunCrossAppNavigation();
    void OnClose();

private:
    // The grown-up gate; once passed, the panel again and then `leave`.
    void RunParentalLock(std::function<void()> leave);
};

// The banner: its content (shown or hidden by the home menu) and its button, which opens the
// panel while nothing else holds the screen (no shell screen open, touch on).
class APP_API CrossAppNavigationBannerController : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_ContentContainer;
    engine::Ref<engine::Button> m_CrossAppNavigationButton;
    // Initialize, then shows the content.
    void Show();
    void Hide();
    void SetVisibleState(bool visible);
    // The button opens the panel (its listeners are replaced).
    void Initialize();
    void OpenCrossAppNavigationPanel();
    void OnClose();
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

} // namespace PipkinBundle::Store::CrossAppNavigation
