// The list of games not yet revealed to the child: a header with an information button and an
// add-all button, then one row per game with an add button that turns into an "added" mark. Its
// templates and size text come from the node's list provider. This app reveals every game from
// the start, so its project model lists none and the list's node is left out by the flag that
// asks whether such games exist; the list works for any model that has them.
#pragma once

#include "parents_area/Export.h"

#include "parents_area/content/ContentModels.h"
#include "parents_area/core/FeatureFlags.h"
#include "parents_area/view/GraphicMultiplexer.h"
#include "parents_area/view/ViewElements.h"

#include "screens/views/ActionView.h"

#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace VumoUI {
class MeshGraphic;
}

namespace VumoParentsArea {

class IProgressiveDisclosureListViewElementDataProvider : public virtual IDataProvider {
public:
    virtual engine::Ref<engine::GameObject> ProgressiveDisclosureListHeader() = 0;
    virtual engine::Ref<engine::GameObject> ProgressiveDisclosureListViewElement() = 0;
    // Megabytes to display text.
    virtual std::function<std::string(int)> LocalizedDownloadSizeFunc() = 0;
};

// "m_ProgressiveDisclosureListHeader" and "m_ProgressiveDisclosureListViewElement": resource
// paths of the two templates; "m_DownloadSize": the size text, {0} the megabytes.
class PARENTS_AREA_API ProgressiveDisclosureListViewElementDataProvider
    : public engine::Component,
      public IProgressiveDisclosureListViewElementDataProvider,
      public VumoStore::ITemplateFields {
public:
    std::string m_ProgressiveDisclosureListHeader;
    std::string m_ProgressiveDisclosureListViewElement;
    LocalizedText m_DownloadSize;
    engine::Ref<engine::GameObject> ProgressiveDisclosureListHeader() override;
    engine::Ref<engine::GameObject> ProgressiveDisclosureListViewElement() override;
    std::function<std::string(int)> LocalizedDownloadSizeFunc() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;
};

// On while undisclosed content exists (or, with m_Condition 1, while none does).
class PARENTS_AREA_API ProgressiveDisclosureContentExistsFeatureFlag : public engine::Component,
                                                                       public IConfigFeatureFlag,
                                                                       public VumoStore::ITemplateFields {
public:
    enum class Condition { ProgressiveDisclosureContentExists = 0, ProgressiveDisclosureContentDoesNotExist = 1 };
    Condition m_Condition = Condition::ProgressiveDisclosureContentExists;
    bool IsEnabled() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;
};

// One of a row's two states, faded in and out over its canvas group.
class AbstractProgressiveDisclosureContentState : public engine::Component, public VumoStore::ITemplateFields {
public:
    static constexpr float DefaultFadeSeconds = 0.65f;
    engine::Ref<engine::GameObject> m_Container; // its own object when empty
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    float m_FadeAnimationLength = DefaultFadeSeconds;
    engine::ActionT<ContentDownloadState> SwitchStateAction;

    // Hides the state.
    virtual void Repaint();
    engine::Routine RunFadeInAnimation(bool isAnimating);
    engine::Routine RunFadeOutAnimation(bool isAnimating);
    virtual void OnClick() = 0;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::GameObject> Container() const { return m_Container ? m_Container : gameObject(); }
    engine::Routine Fade(bool animated, float from, float to);
};

// The add button: reveals the game, then shows the added mark.
class AddProgressiveDisclosureContentState : public AbstractProgressiveDisclosureContentState {
public:
    engine::Action AddContentAction;
    void OnClick() override;
};

class AddedProgressiveDisclosureContentState : public AbstractProgressiveDisclosureContentState {
public:
    void OnClick() override {}
};

class ContentProgressiveDisclosureHeader : public AbstractViewElement {
public:
    engine::Ref<engine::Button> m_InfoButton;
    engine::Ref<engine::Button> m_AddAllButton;
    engine::Action RequestInfoAction;
    engine::Action RequestAddAllAction;
    std::string PrefabTypeIdentifier() const override { return "Games Progressive Disclosure - Header"; }
    void Repaint(engine::Action complete) override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

class PARENTS_AREA_API ContentProgressiveDisclosureViewElement : public GameRowViewElement {
public:
    engine::Ref<AddProgressiveDisclosureContentState> m_AddState;
    engine::Ref<AddedProgressiveDisclosureContentState> m_AddedState;

    std::function<ContentDownloadState()> ContentDownloadStateFunc;
    engine::Action RequestContentAddAction;

    std::string PrefabTypeIdentifier() const override { return "Games Progressive Disclosure - View Element"; }
    void Repaint(engine::Action complete) override;
    // The added mark for AddedContent, the add button for anything else.
    void SwitchState(ContentDownloadState state);
    // Reveals the game when the row still offers it.
    void AddContent();
    bool IsShowingAdded() const;
    bool IsSwitching() const { return m_Switching; }
    engine::ActionT<ContentDownloadState> UpdateDownloadContentStateAction();

    void OnEnable() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    engine::Routine Switch(engine::Ref<AbstractProgressiveDisclosureContentState> target);
    // The state components, found on first use (they are made after this one's fields are read).
    void FindStates();
    engine::Ref<engine::GameObject> m_AddStateNode, m_AddedStateNode;
    engine::Ref<AbstractProgressiveDisclosureContentState> m_CurrentState;
    bool m_Switching = false;
};

class PARENTS_AREA_API ContentProgressiveDisclosureListModule : public AbstractViewElement {
public:
    std::string PrefabTypeIdentifier() const override { return "Module - Progressive Disclosure List"; }
    void Repaint(engine::Action complete) override;
    void OnInfoButtonClick();
    const std::vector<engine::Ref<ContentProgressiveDisclosureViewElement>>& Rows() const { return m_ViewElementList; }
    engine::Ref<ContentProgressiveDisclosureHeader> Header() const { return m_Header; }
    static std::string GetLocalizedDownloadSize(
        const engine::Ref<IProgressiveDisclosureListViewElementDataProvider>& provider, int size);

private:
    engine::Routine Build(engine::Action complete);
    std::vector<engine::Ref<ContentProgressiveDisclosureViewElement>> m_ViewElementList;
    engine::Ref<ContentProgressiveDisclosureHeader> m_Header;
};

// What the list's information button opens: a dialog whose body tells, in the plural form for
// the number of games, what revealing does; "m_Body" is its localized string ({0} the count).
class PARENTS_AREA_API ProgressiveDisclosureMoreInfoView : public VumoStore::ActionView {
public:
    LocalizedText m_Body;
    // Below 0 the authored body stays.
    int ContentCount = -1;
    std::optional<std::string> GetBodyText() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
};

// Opens the information dialog over the area with the number of games; its close and its
// primary button both bring the parent back to the area at the return tab.
class PARENTS_AREA_API ProgressiveDisclosureMoreInfoButtonDataProvider : public engine::Component,
                                                                         public IButtonDataProvider,
                                                                         public VumoStore::ITemplateFields {
public:
    std::string m_ParentsAreaReturnTab;
    engine::Action ClickAction() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override {
        m_ParentsAreaReturnTab = fields.value("m_ParentsAreaReturnTab", std::string());
    }
};

// The footer's holder; its identifier is the node's deep-link identifier.
class PARENTS_AREA_API ContentFooterModule : public ModuleViewElement {
public:
    std::string PrefabTypeIdentifier() const override { return "Module - Content Footer"; }
};

// While games wait to be revealed: {0} the games; plural by their number; empty for a negative count.
class PARENTS_AREA_API ContentFooterProgressiveDisclosureTextDataProvider : public ContentFooterTextDataProvider,
                                                                            public IPrimaryTextDataProvider {
public:
    std::string PrimaryText() override;
};

} // namespace VumoParentsArea
