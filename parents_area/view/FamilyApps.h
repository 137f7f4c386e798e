// The family apps tab: one entry per sibling app with its name and a button that says whether it
// can be fetched from the store or played now. An entry refreshes every entry when the store page
// it opened closes (an app may have been installed meanwhile).
#pragma once

#include "parents_area/core/ConfigElement.h"
#include "parents_area/core/DataProviders.h"
#include "parents_area/core/FeatureFlags.h"

#include "screens/apps/StoreBundlesAppName.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace VumoParentsArea {

enum class BundleAppDownloadState { Unknown = 0, DownloadApp = 1, PlayNow = 2, IOSOnly = 3 };

struct DownloadedAppStateChangedEvent {};
class DownloadedAppStateChangedReceiver : public engine::Component,
                                          public IEventReceiver<DownloadedAppStateChangedEvent> {};

class BundleAppDataProvider : public engine::Component, public IButtonDataProvider, public VumoStore::ITemplateFields {
public:
    VumoStore::StoreBundlesAppName m_StoreBundlesAppName = VumoStore::StoreBundlesAppName::Unknown;
    bool m_ThisAppGame = false;
    engine::Action RefreshDownloadStateAction;

    // PlayNow when the app is installed or is this app, else DownloadApp.
    BundleAppDownloadState DownloadState();
    bool IsAppInstalled() const { return m_IsAppInstalled; }
    engine::Action ClickAction() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;

private:
    BundleAppDownloadState m_CurrentDownloadState = BundleAppDownloadState::Unknown;
    bool m_IsAppInstalled = false;
};

class BundleAppListViewElement : public AbstractViewElement {
public:
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::Text> m_AppNameText;
    engine::Ref<engine::GameObject> m_DownloadApp;
    engine::Ref<engine::GameObject> m_PlayNow;
    engine::Ref<engine::GameObject> m_IOSOnly;

    std::string PrefabTypeIdentifier() const override { return "App List View Element"; }
    void Repaint(engine::Action complete) override;
    void SetBundlesAppDownloadState(BundleAppDownloadState state);
    BundleAppDownloadState ShownState() const { return m_Shown; }
    void OnClick();
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    BundleAppDownloadState m_Shown = BundleAppDownloadState::Unknown;
};

} // namespace VumoParentsArea
