// The family apps tab: one entry per sibling app with its name and a button that says whether it
// can be fetched from the store or played now; an app with neither (no store page here) offers
// nothing. Both leave the app, so both ask the grown-up gate first and bring the parent back on
// the tab. An entry refreshes every entry when the store page it opened closes (an app may have
// been installed meanwhile).
#pragma once

#include "parents_area/Export.h"

#include "parents_area/core/ConfigElement.h"
#include "parents_area/core/DataProviders.h"
#include "parents_area/core/FeatureFlags.h"
#include "parents_area/view/ViewElements.h"

#include "screens/core/StoreBundlesAppName.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace VumoParentsArea {

enum class BundleAppDownloadState { Unknown = 0, DownloadApp = 1, PlayNow = 2, IOSOnly = 3 };

struct DownloadedAppStateChangedEvent {};
class PARENTS_AREA_API DownloadedAppStateChangedReceiver
    : public AbstractEventReceiver<DownloadedAppStateChangedEvent> {};

// What an entry shows on its button, and the action the entry gives it to ask every entry to look
// again (after the store page it opened has closed).
class PARENTS_AREA_API IBundleAppDownloadStateDataProvider : public virtual IDataProvider {
public:
    virtual BundleAppDownloadState DownloadState() = 0;
    virtual void SetRefreshDownloadStateAction(engine::Action action) = 0;
};

class PARENTS_AREA_API BundleAppDataProvider : public engine::Component,
                                               public IBundleAppDownloadStateDataProvider,
                                               public IButtonDataProvider,
                                               public VumoStore::ITemplateFields {
public:
    VumoStore::StoreBundlesAppName m_StoreBundlesAppName = VumoStore::StoreBundlesAppName::Unknown;
    bool m_ThisAppGame = false;
    // Where the parent comes back after the gate ("m_ParentsAreaReturnTab").
    std::string m_ParentsAreaReturnTab = "Tab.Apps";
    engine::Action RefreshDownloadStateAction;

    // PlayNow when the app is installed or is this app, else DownloadApp where the app has a
    // store page, else Unknown.
    BundleAppDownloadState DownloadState() override;
    void SetRefreshDownloadStateAction(engine::Action action) override {
        RefreshDownloadStateAction = std::move(action);
    }
    bool IsAppInstalled() const { return m_IsAppInstalled; }
    engine::Action ClickAction() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;

private:
    BundleAppDownloadState m_CurrentDownloadState = BundleAppDownloadState::Unknown;
    bool m_IsAppInstalled = false;
};

// An app that exists only on another platform: its entry says so, and a tap does nothing.
class PARENTS_AREA_API BundleAppIOSOnlyDataProvider : public engine::Component,
                                                      public IBundleAppDownloadStateDataProvider,
                                                      public IButtonDataProvider {
public:
    engine::Action RefreshDownloadStateAction;
    BundleAppDownloadState DownloadState() override { return BundleAppDownloadState::IOSOnly; }
    void SetRefreshDownloadStateAction(engine::Action action) override {
        RefreshDownloadStateAction = std::move(action);
    }
    engine::Action ClickAction() override {
        return [] {};
    }
};

// The family-apps tab's sections: the list, its header and its footer hold their rows.
class BundleAppListModule : public ModuleViewElement {
public:
    std::string PrefabTypeIdentifier() const override { return "Module - Bundle App List"; }
};
class BundleAppListHeaderModule : public ModuleViewElement {
public:
    std::string PrefabTypeIdentifier() const override { return "Module - Bundle App List Header"; }
};
class BundleFooterModule : public ModuleViewElement {
public:
    std::string PrefabTypeIdentifier() const override { return "Module - Bundle Footer"; }
};

// The list's heading (the node's primary text) with an optional button (the node's button
// provider); the variant with button text labels the button with the secondary text.
class PARENTS_AREA_API BundleAppListHeaderViewElement : public AbstractViewElement {
public:
    engine::Ref<engine::Text> m_HeaderText;
    engine::Ref<engine::Button> m_Button;
    std::string PrefabTypeIdentifier() const override { return "App List Header View Element"; }
    void Repaint(engine::Action complete) override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    void OnClick();
};
class BundleAppListHeaderWithButtonTextViewElement : public BundleAppListHeaderViewElement {
public:
    engine::Ref<engine::Text> m_ButtonText;
    std::string PrefabTypeIdentifier() const override { return "App List Header Text View Element"; }
    void Repaint(engine::Action complete) override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

class PARENTS_AREA_API BundleAppListViewElement : public AbstractViewElement {
public:
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::Image> m_AppIcon;
    engine::Ref<engine::Text> m_AppNameText;
    engine::Ref<engine::Text> m_AppDescriptionText;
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
