// The view elements of the parents area: the tab and its header button, text, button, toggle and
// dropdown rows, the settings modules and footers. Each is a template (VumoParentsArea/Elements/...)
// with one element component that paints itself from the providers of its configuration node.
#pragma once

#include "parents_area/Export.h"

#include "parents_area/core/ConfigElement.h"
#include "parents_area/core/DataProviders.h"
#include "parents_area/core/FeatureFlags.h"

#include "engine/core/Routine.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class ScrollRect;
class CanvasGroup;
class Graphic;
class Text;
} // namespace engine

namespace VumoParentsArea {

class TabScrollRectComponent;

// [SECTION] Tabs -------------------------------------------------------------------------------------

class PARENTS_AREA_API TabViewElement : public AbstractViewElement {
public:
    // How far and how long the tab templates' slide-in runs.
    static constexpr float SlideOffset = 150.0f;
    static constexpr float SlideSeconds = 0.25f;

    // The tab's scroll watcher and scroll view, when its template has them.
    engine::Ref<TabScrollRectComponent> m_TabScrollRectComponent;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    // Set by the view when it registers the tab; handed to the scroll watcher at each repaint.
    engine::Action ExpandHeaderAction;
    engine::Action CollapseHeaderAction;
    float HeaderExpandHeight = 0;
    float HeaderCollapseHeight = 0;

    std::string PrefabTypeIdentifier() const override { return "Tab"; }
    std::string Identifier() const;
    std::string HeaderTitle() const;
    void Repaint(engine::Action complete) override;
    // Scrolls the tab so the node's element sits at the top; warns when there is none.
    void DeepLinkToModule(const std::optional<std::string>& identifier);
    // Runs the animation on the tab's object (the templates slide it in from the side a line
    // starts from while it fades in); nothing without one.
    void RunTabViewElementAnimation();
    bool IsAnimating() const;
    // The module the last deep link named, when it was found.
    engine::Ref<IViewElement> DeepLinkedModule() const { return m_DeepLinkedModule.Lock(); }
    // Scrolls the tab's content so the target's top sits at the top; one snap at a time.
    void SnapToDeepLink(const engine::Ref<engine::RectTransform>& target);
    bool IsSnapping() const { return m_Snapping; }
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    engine::Routine Snap(engine::WeakRef<engine::RectTransform> target);
    // The node's tab services, looked up at the first repaint.
    std::optional<engine::Ref<ITabServicesDataProvider>> m_ITabServicesDataProvider;
    bool m_Snapping = false;
    engine::WeakRef<IViewElement> m_DeepLinkedModule;
};

class PARENTS_AREA_API HeaderButtonViewElement : public engine::Component, public VumoStore::ITemplateFields {
public:
    static constexpr float HorizontalPadding = 36.0f;
    // The share of its titles' width the button takes; the view narrows every header button when
    // together they would not fit.
    float WidthScale = 1;
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::Text> m_HeaderNormalText;
    engine::Ref<engine::Text> m_HeaderBoldText;
    engine::Ref<engine::Graphic> m_SelectedMark;
    engine::WeakRef<TabViewElement> Tab;
    bool IsSelected = false;
    engine::ActionT<const std::string&> HeaderClickedAction;

    void Repaint();
    void OnClicked();
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

// [SECTION] Simple rows ------------------------------------------------------------------------------

class PARENTS_AREA_API TextViewElement : public AbstractViewElement {
public:
    engine::Ref<engine::Text> m_Text;
    std::string PrefabTypeIdentifier() const override { return "Text - View Element"; }
    void Repaint(engine::Action complete) override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

protected:
    void PaintText();
};

class PARENTS_AREA_API TextButtonViewElement : public TextViewElement {
public:
    engine::Ref<engine::Button> m_Button;
    std::string PrefabTypeIdentifier() const override { return "Text + Button - View Element"; }
    void Repaint(engine::Action complete) override;
    void OnClick();
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

protected:
    void PaintButton();
};

class PARENTS_AREA_API TextWithTextButtonViewElement : public TextButtonViewElement {
public:
    engine::Ref<engine::Text> m_SecondaryText;
    std::string PrefabTypeIdentifier() const override { return "Text + Text/Button - View Element"; }
    void Repaint(engine::Action complete) override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

// A toggle row: its switch shows the provider's state and a tap runs the provider's click.
class PARENTS_AREA_API ToggleViewElement : public AbstractViewElement {
public:
    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::Button> m_ToggleButton;
    engine::Ref<engine::GameObject> m_OnMark;
    engine::Ref<engine::GameObject> m_OffMark;

    std::string PrefabTypeIdentifier() const override { return "Toggle View Element"; }
    void Repaint(engine::Action complete) override;
    void SetState(bool on);
    bool State() const { return m_State; }
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    engine::Ref<IToggleDataProvider> ToggleProvider();
    engine::Ref<IToggleDataProvider> m_Provider;
    bool m_ProviderLooked = false;
    bool m_State = false;
};

// A dropdown over texts: the preview shows the selected option; the popup lists every option
// (scrolling past m_MaxShownElements); a tap on a row chooses it.
// A template named on a node: the dropdown's option rows.
class IGameObjectPrefabDataProvider : public virtual IDataProvider {
public:
    virtual engine::Ref<engine::GameObject> GameObjectPrefab() = 0;
};
// "m_DropdownListOption": the resource path of the row template (with its option row component).
class PARENTS_AREA_API DropdownListElementGameObjectDataProvider : public engine::Component,
                                                                   public IGameObjectPrefabDataProvider,
                                                                   public VumoStore::ITemplateFields {
public:
    std::string m_DropdownListOption;
    engine::Ref<engine::GameObject> GameObjectPrefab() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override {
        m_DropdownListOption = fields.value("m_DropdownListOption", std::string());
    }

private:
    engine::Ref<engine::GameObject> m_Prefab;
    bool m_Looked = false;
};

// What every dropdown row shares: the preview of the chosen option, the popup sized to its rows
// (scrolling past m_MaxShownElements) and moved up when it would reach past the view's bottom
// marker, and the blocker that closes it. A subclass fills the rows from its node.
class PARENTS_AREA_API AbstractDropdownViewElement : public AbstractViewElement {
public:
    engine::Ref<engine::Text> m_SelectedPreviewText;
    engine::Ref<engine::GameObject> m_PopupContainer;
    engine::Ref<engine::RectTransform> m_PopupContainerRectTransform;
    engine::Ref<engine::Button> m_DropdownOpenButton;
    // The scroll view of the rows, when the template has one: only a list longer than the shown
    // rows scrolls, and only then its handle shows, the viewport giving it room on the right.
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::GameObject> m_ScrollRectVerticalHandle;
    engine::Ref<engine::RectTransform> m_ViewPort;
    float m_ScrollRectHandleSpacing = 0;
    float m_ElementHeight = 70.0f;
    int m_MaxShownElements = 4;
    float m_PaddingTop = 10.0f;
    float m_PaddingBottom = 10.0f;
    engine::Color m_TextColor{0.239f, 0.176f, 0.290f, 1};
    engine::Color m_HighlightedTextColor{0.949f, 0.42f, 0.357f, 1};

    void Repaint(engine::Action complete) override;
    void OpenDropdown();
    void CloseDropdown();
    void ShowVerticalHandle();
    void HideVerticalHandle();
    // The rows back at the top of the scroll view.
    void ResetScrollRectPosition();
    // Back at its place, then up by the rows that would reach past the bottom marker.
    void AdjustPopupContainerPosition();
    float GetPopupVerticalPadding() const { return m_PaddingTop + m_PaddingBottom; }
    bool IsOpen() const;
    int OptionListCount() const { return m_OptionListCount; }
    bool IsScrolling() const { return m_OptionListCount > m_MaxShownElements; }
    // The row of the chosen option, or none.
    engine::Ref<engine::GameObject> SelectedDropdownListOption() const { return m_SelectedRow; }
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

    // The popup's height: padding plus one row height per shown row (at least one, at most max).
    static float PopupHeight(float paddingTop, float paddingBottom, float elementHeight, int maxShown, int count);
    // Rows to move the popup up when it would reach past the bottom marker by `overflow`.
    static int ShiftRows(float popupHeight, float overflow, float elementHeight, int shownRows);

    // The node's colours when it gives them, else the element's own.
    engine::Color GetNormalTextColor() const;
    engine::Color GetHighlightedTextColor() const;
    static std::string LocalizeText(const LocalizedText& definition) { return definition.Localize(); }

protected:
    // Fills the rows and sets m_OptionListCount (and the scrolling) from the node.
    virtual void DropdownRepaint() = 0;
    int ShownRows() const;
    int m_OptionListCount = 0;
    engine::Ref<engine::GameObject> m_SelectedRow;
    engine::Vector2 m_PopupStartingAnchoredPosition{};

private:
    void RaisePopup();
};

// A dropdown over texts: the node's options, the chosen one highlighted; a tap on a row chooses it.
class PARENTS_AREA_API StringDropdownViewElement : public AbstractDropdownViewElement {
public:
    engine::Ref<engine::GameObject> m_RowTemplate;

    std::string PrefabTypeIdentifier() const override { return "String Dropdown - View Element"; }
    void OnOptionSelected(const StringDropdownOptionData& option, const engine::Ref<engine::GameObject>& row);
    const std::vector<engine::Ref<engine::GameObject>>& Rows() const { return m_Rows; }
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

protected:
    void DropdownRepaint() override;

private:
    void BuildDropdownList(const std::vector<StringDropdownOptionData>& options,
                           const StringDropdownOptionData& selected);
    std::vector<engine::Ref<engine::GameObject>> m_Rows;
};

// [SECTION] Modules ----------------------------------------------------------------------------------

// A section that only holds the rows below it; it paints nothing of its own. Its identifier is
// its node's deep link (empty without one).
class PARENTS_AREA_API ModuleViewElement : public AbstractViewElement {
public:
    std::string Identifier() const;
    void Repaint(engine::Action complete) override;
};

// A section with a label (the node's primary text, when the template has a label) above its rows.
// The kinds below differ only in the name their templates are known by.
class PARENTS_AREA_API SettingsModule : public ModuleViewElement {
public:
    engine::Ref<engine::Text> m_ModuleLabelText;
    std::string m_PrefabTypeIdentifier = "Module - Settings";
    std::string PrefabTypeIdentifier() const override { return m_PrefabTypeIdentifier; }
    void Repaint(engine::Action complete) override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

class SettingsAccountModule : public SettingsModule {
public:
    std::string PrefabTypeIdentifier() const override { return "Module - Settings Account"; }
};
class SettingsAdvancedModule : public SettingsModule {
public:
    std::string PrefabTypeIdentifier() const override { return "Module - Advanced"; }
};
class SettingsGameSettingsModule : public SettingsModule {
public:
    std::string PrefabTypeIdentifier() const override { return "Module - Settings Game Settings"; }
};
class SettingsLanguageModule : public SettingsModule {
public:
    std::string PrefabTypeIdentifier() const override { return "Module - Settings Language"; }
};
class SettingsMoreOptionsModule : public SettingsModule {
public:
    std::string PrefabTypeIdentifier() const override { return "Module - More Options"; }
};
class SettingsPermissionsModule : public SettingsModule {
public:
    std::string PrefabTypeIdentifier() const override { return "Module - Settings Permissions"; }
};
// Unlabelled: the version line and the like at the foot of the settings.
class SettingsFooterModule : public ModuleViewElement {
public:
    std::string PrefabTypeIdentifier() const override { return "Module - Settings Footer"; }
};
class UnderConstructionModule : public ModuleViewElement {
public:
    std::string PrefabTypeIdentifier() const override { return "Module - Under Construction"; }
};

// The footer of the games tab: how many games there are, how many are downloaded and their size.
// It follows the downloads list through its node's count receiver.
class PARENTS_AREA_API ContentFooterAllContentRevealedViewElement : public AbstractViewElement {
public:
    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::Text> m_SecondaryText;
    std::string PrefabTypeIdentifier() const override { return "All Content Revealed - View Element"; }
    void Repaint(engine::Action complete) override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

// Footer texts: plural forms over the project model's counts (0 for a missing count).
class PARENTS_AREA_API ContentFooterTextDataProvider : public AbstractTextDataProvider {
protected:
    // {0} the games; plural by their number.
    std::string ContentText();
    // {0} the downloaded games, {1} their size in words ("1.2 MB"); plural by the downloaded number.
    std::string DownloadsText();
};

class ContentFooterAllContentRevealedContentTextDataProvider : public ContentFooterTextDataProvider,
                                                               public IPrimaryTextDataProvider {
public:
    std::string PrimaryText() override { return ContentText(); }
};

class PARENTS_AREA_API ContentFooterAllContentRevealedDownloadsTextDataProvider : public ContentFooterTextDataProvider,
                                                                                  public ISecondaryTextDataProvider {
public:
    std::string SecondaryText() override { return DownloadsText(); }
};

} // namespace VumoParentsArea
