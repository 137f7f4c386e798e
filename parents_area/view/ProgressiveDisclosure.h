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
    // A size in bytes to display text.
    virtual std::function<std::string(std::int64_t)> LocalizedDownloadSizeFunc() = 0;
};

// "m_ProgressiveDisclosureListHeader" and "m_ProgressiveDisclosureListViewElement": resource
// paths of the two templates; "m_DownloadSize": the megabytes' text, {0} their number.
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
    std::function<std::string(std::int64_t)> LocalizedDownloadSizeFunc() override;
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

// What a row asks of each of its two states: a hide, two fades it waits on, and its switch
// handed in.
class PARENTS_AREA_API IProgressiveDisclosureContentState {
public:
    virtual ~IProgressiveDisclosureContentState() = default;
    engine::ActionT<ContentDownloadState> SwitchStateAction;
    virtual void Repaint() = 0;
    virtual engine::Routine RunFadeInAnimation(bool isAnimating) = 0;
    virtual engine::Routine RunFadeOutAnimation(bool isAnimating) = 0;
};

// A state that can reveal its game: the row hands it the game's add request.
class PARENTS_AREA_API IAddContentProgressiveDisclosureContentState {
public:
    virtual ~IAddContentProgressiveDisclosureContentState() = default;
    engine::Action AddContentAction;
};

// One of a row's two states, faded in and out over its canvas group; its button answers only
// once it has fully faded in.
class PARENTS_AREA_API AbstractProgressiveDisclosureContentState : public engine::Component,
                                                                   public IProgressiveDisclosureContentState,
                                                                   public VumoStore::ITemplateFields {
public:
    static constexpr float DefaultFadeSeconds = 0.65f;
    engine::Ref<engine::GameObject> m_Container; // its own object when empty
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    float m_FadeAnimationLength = DefaultFadeSeconds;
    std::function<bool()> IsFirstViewElementFunc;

    // Hides the state.
    void Repaint() override;
    engine::Routine RunFadeInAnimation(bool isAnimating) override;
    engine::Routine RunFadeOutAnimation(bool isAnimating) override;
    virtual void OnClick() = 0;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

protected:
    // At the start of every fade, in or out.
    virtual void WillFadeIn() {}
    // Once a fade-in has fully ended.
    virtual void DidFadeIn() {}

private:
    engine::Ref<engine::GameObject> Container() const { return m_Container ? m_Container : gameObject(); }
    engine::Routine Fade(bool animated, float from, float to);
};

// The add button: reveals the game, then shows the added mark.
class AddProgressiveDisclosureContentState : public AbstractProgressiveDisclosureContentState,
                                             public IAddContentProgressiveDisclosureContentState {
public:
    void OnClick() override;
};

class AddedProgressiveDisclosureContentState : public AbstractProgressiveDisclosureContentState {
public:
    void OnClick() override {}
};

// What the list hands its header: the information and add-all requests.
class PARENTS_AREA_API IProgressiveDisclosureListHeader {
public:
    virtual ~IProgressiveDisclosureListHeader() = default;
    virtual engine::Ref<engine::GameObject> ElementObject() const = 0;
    virtual void SetRequestInfoAction(engine::Action action) = 0;
    virtual void SetRequestAddAllAction(engine::Action action) = 0;
};

class PARENTS_AREA_API ContentProgressiveDisclosureHeader : public AbstractViewElement,
                                                            public IProgressiveDisclosureListHeader {
public:
    engine::Ref<engine::Button> m_InfoButton;
    engine::Ref<engine::Button> m_AddAllButton;
    engine::Action RequestInfoAction;
    engine::Action RequestAddAllAction;
    std::string PrefabTypeIdentifier() const override { return "Games Progressive Disclosure - Header"; }
    engine::Ref<engine::GameObject> ElementObject() const override { return gameObject(); }
    void SetRequestInfoAction(engine::Action action) override { RequestInfoAction = std::move(action); }
    void SetRequestAddAllAction(engine::Action action) override { RequestAddAllAction = std::move(action); }
    void Repaint(engine::Action complete) override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

// What the list hands a row and takes from it: the game's texts, icon, state and add request, the
// row's switch, and its add.
class PARENTS_AREA_API IProgressiveDisclosureListViewElement {
public:
    virtual ~IProgressiveDisclosureListViewElement() = default;
    virtual engine::Ref<engine::GameObject> ElementObject() const = 0;
    virtual void SetLocalizedGameName(const std::string& name) = 0;
    virtual void SetLocalizedGameSize(const std::string& size) = 0;
    virtual void SetAppIconGraphicalAsset(const VumoStore::UIGraphicalAsset& icon) = 0;
    virtual void SetContentDownloadStateFunc(std::function<ContentDownloadState()> func) = 0;
    virtual void SetRequestContentAddAction(engine::Action action) = 0;
    virtual engine::ActionT<ContentDownloadState> UpdateDownloadContentStateAction() = 0;
    // Reveals the game when the row still offers it.
    virtual void AddContent() = 0;
};

class PARENTS_AREA_API ContentProgressiveDisclosureViewElement : public GameRowViewElement,
                                                                 public IProgressiveDisclosureListViewElement {
public:
    engine::Ref<AddProgressiveDisclosureContentState> m_AddState;
    engine::Ref<AddedProgressiveDisclosureContentState> m_AddedState;

    std::function<ContentDownloadState()> ContentDownloadStateFunc;
    engine::Action RequestContentAddAction;

    engine::Ref<engine::GameObject> ElementObject() const override { return gameObject(); }
    void SetLocalizedGameName(const std::string& name) override { LocalizedGameName = name; }
    void SetLocalizedGameSize(const std::string& size) override { LocalizedGameSize = size; }
    void SetAppIconGraphicalAsset(const VumoStore::UIGraphicalAsset& icon) override { AppIconGraphicalAsset = icon; }
    void SetContentDownloadStateFunc(std::function<ContentDownloadState()> func) override {
        ContentDownloadStateFunc = std::move(func);
    }
    void SetRequestContentAddAction(engine::Action action) override { RequestContentAddAction = std::move(action); }

    std::string PrefabTypeIdentifier() const override { return "Games Progressive Disclosure - View Element"; }
    void Repaint(engine::Action complete) override;
    // The added mark for AddedContent, the add button for anything else.
    void SwitchState(ContentDownloadState state);
    void AddContent() override;
    bool IsShowingAdded() const;
    bool IsSwitching() const { return m_Switching; }
    engine::ActionT<ContentDownloadState> UpdateDownloadContentStateAction() override;

    void OnEnable() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    engine::Routine Switch(engine::Ref<IProgressiveDisclosureContentState> target);
    // The state components, found on first use (they are made after this one's fields are read).
    void FindStates();
    engine::Ref<engine::GameObject> m_AddStateNode, m_AddedStateNode;
    engine::Ref<IProgressiveDisclosureContentState> m_CurrentState;
    bool m_Switching = false;
};

class PARENTS_AREA_API ContentProgressiveDisclosureListModule : public AbstractViewElement {
public:
    std::string PrefabTypeIdentifier() const override { return "Module - Progressive Disclosure List"; }
    void Repaint(engine::Action complete) override;
    void OnInfoButtonClick();
    const std::vector<engine::Ref<IProgressiveDisclosureListViewElement>>& ViewElementList() const {
        return m_ViewElementList;
    }
    // The rows and the header as this app's elements.
    std::vector<engine::Ref<ContentProgressiveDisclosureViewElement>> Rows() const;
    engine::Ref<ContentProgressiveDisclosureHeader> Header() const {
        return m_Header.As<ContentProgressiveDisclosureHeader>();
    }
    static std::string GetLocalizedDownloadSize(
        const engine::Ref<IProgressiveDisclosureListViewElementDataProvider>& provider, std::int64_t bytes);

private:
    engine::Routine Build(engine::Action complete);
    std::vector<engine::Ref<IProgressiveDisclosureListViewElement>> m_ViewElementList;
    engine::Ref<IProgressiveDisclosureListHeader> m_Header;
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
