// The downloads list of the games tab: one row per menu game in culture-aware order, with its
// name, size and state area. A row shows one state object at a time and moves between them by a
// fade-out and a fade-in; a state's button answers only once it has fully faded in. Tapping
// download shows the queue spinner, whose fade-in sends the request; tapping remove shows the
// removing spinner, whose fade-in sends the removal. An error shows for three seconds, then the
// game's state at that moment. Every change of the downloaded count is announced to the footer.
#pragma once

#include "parents_area/Export.h"
#include "parents_area/content/ContentModels.h"
#include "parents_area/core/ConfigElement.h"
#include "parents_area/view/DownloadRowComponents.h"
#include "parents_area/view/GraphicMultiplexer.h"

#include "screens/views/ActionView.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Mesh;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace VumoStore {
class ButtonLongPress;
class DownloadSpinner;
} // namespace VumoStore

namespace VumoUI {
class MeshGraphic;
}

namespace VumoParentsArea {

class ContentDownloadViewElement;

// What every state object of a row offers the row: a hide, two fades the row waits on, and the
// row's switch and first-row question handed in.
class IDownloadContentState {
public:
    virtual ~IDownloadContentState() = default;
    engine::ActionT<ContentDownloadState> SwitchStateAction;
    std::function<bool()> IsFirstViewElementFunc;
    virtual void Repaint() = 0;
    virtual engine::Routine RunFadeInAnimation(bool isAnimating) = 0;
    virtual engine::Routine RunFadeOutAnimation(bool isAnimating) = 0;
};

// What a state may ask of its game, each handed in by the row when the state has it.
class PARENTS_AREA_API IDownloadableDownloadContentState {
public:
    virtual ~IDownloadableDownloadContentState() = default;
    engine::Action DownloadContentAction;
};
class PARENTS_AREA_API ICancelableDownloadContentState {
public:
    virtual ~ICancelableDownloadContentState() = default;
    engine::Action CancelDownloadContentAction;
};
class PARENTS_AREA_API IRemovableDownloadContentState {
public:
    virtual ~IRemovableDownloadContentState() = default;
    engine::Action RemoveContentAction;
};
// The error look: when set, this mesh shows in place of the state's text.
class PARENTS_AREA_API IPrimaryMeshOverride {
public:
    virtual ~IPrimaryMeshOverride() = default;
    engine::Ref<engine::Mesh> PrimaryMesh;
};
class PARENTS_AREA_API IProgressDownloadContentState {
public:
    virtual ~IProgressDownloadContentState() = default;
    virtual void SetProgress(float progress) = 0;
};

// The shared part of every state object: its container shown and hidden, its alpha faded, and
// its button answering only once it has fully faded in.
class PARENTS_AREA_API AbstractDownloadContentState : public engine::Component,
                                                      public IDownloadContentState,
                                                      public VumoStore::ITemplateFields {
public:
    static constexpr float DefaultFadeSeconds = 0.65f;

    ContentDownloadState m_State = ContentDownloadState::Unknown;
    engine::Ref<engine::GameObject> m_Container; // its own object when empty (never held: it owns us)
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    float m_FadeAnimationLength = DefaultFadeSeconds;
    // The queue and the download: holding the state area reveals the cancel button (m_Button).
    engine::Ref<VumoStore::ButtonLongPress> m_ButtonLongPress;
    engine::Ref<engine::GameObject> m_CancelObject;
    // Made at the first repaint of a state with a cancel object: it owns the cancel button.
    engine::Ref<CancelDownloadComponent> m_CancelDownloadComponent;

    // Hides the container.
    void Repaint() override;
    engine::Routine RunFadeInAnimation(bool isAnimating) override { return Fade(isAnimating, 0, 1); }
    engine::Routine RunFadeOutAnimation(bool isAnimating) override { return Fade(isAnimating, 1, 0); }
    engine::Routine Fade(bool animated, float startAlpha, float endAlpha);
    bool IsFading() const { return m_Fading; }
    virtual void OnClick() = 0;
    bool IsShowingCancel() const;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

protected:
    // At the start of every fade, in or out.
    virtual void WillFadeIn() {}
    // Once a fade-in has fully ended.
    virtual void DidFadeIn() {}

private:
    engine::Ref<engine::GameObject> Container() const { return m_Container ? m_Container : gameObject(); }
    bool m_Fading = false;
};
using DownloadContentState = AbstractDownloadContentState;

// A state that shows a spinner while it waits; the spinner is made visible when the state starts.
// "m_DownloadSpinner" names its node.
class AbstractLoadingIndicatorDownloadContentState : public AbstractDownloadContentState {
public:
    engine::Ref<VumoStore::DownloadSpinner> m_DownloadSpinner;
    void Start() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

// The row's state objects by kind, each fixed to its state.
template <class Base, ContentDownloadState S>
class DownloadContentStateOf : public Base {
public:
    DownloadContentStateOf() { this->m_State = S; }
};

// A spinner while the game's state is looked up.
class RefreshingDownloadContentState
    : public DownloadContentStateOf<AbstractLoadingIndicatorDownloadContentState, ContentDownloadState::Refreshing> {
public:
    void OnClick() override {}
};
// The download button: a tap moves the row to the queue.
class DownloadRequiredDownloadContentState
    : public DownloadContentStateOf<AbstractDownloadContentState, ContentDownloadState::DownloadRequired> {
public:
    void OnClick() override;
};
// The queue spinner: sends the download once it has fully faded in, so the download starts only
// after the parent has seen the switch; a hold reveals cancel.
class PARENTS_AREA_API InQueueDownloadContentStateContentState
    : public DownloadContentStateOf<AbstractLoadingIndicatorDownloadContentState,
                                    ContentDownloadState::InDownloadQueue>,
      public IDownloadableDownloadContentState,
      public ICancelableDownloadContentState {
public:
    void OnClick() override {}

protected:
    void DidFadeIn() override;
};
// The progress ring (or bar); a hold reveals cancel.
class PARENTS_AREA_API ProgressBarDownloadContentState
    : public DownloadContentStateOf<AbstractDownloadContentState, ContentDownloadState::Downloading>,
      public IProgressDownloadContentState,
      public ICancelableDownloadContentState {
public:
    void OnClick() override {}
    // Passed to the ring, when the template has one.
    void SetProgress(float progress) override;
    engine::Ref<CircularProgressBarComponent> ProgressRing() const;
};
// The error look, shown for a while.
class PARENTS_AREA_API DownloadErrorDownloadContentState
    : public DownloadContentStateOf<AbstractDownloadContentState, ContentDownloadState::DownloadError>,
      public IPrimaryMeshOverride {
public:
    void OnClick() override {}
    void Repaint() override;

protected:
    void WillFadeIn() override;

private:
    void ApplyPrimaryMesh();
};
// The remove button with its one-time tooltip: a tap hides every tooltip, then moves the row to
// removing.
class RemoveDownloadContentState
    : public DownloadContentStateOf<AbstractDownloadContentState, ContentDownloadState::RemoveDownload> {
public:
    engine::Action RemoveDownloadAction;
    // Asks the parent before the removal goes on; runs the action it is given once confirmed.
    // Without it the removal goes on at once.
    std::function<void(engine::Action proceed)> ConfirmRemovalAction;
    void OnClick() override;
};
// The removing spinner: sends the removal once it has fully faded in.
class RemovingDownloadContentState : public DownloadContentStateOf<AbstractLoadingIndicatorDownloadContentState,
                                                                   ContentDownloadState::RemovingDownload>,
                                     public IRemovableDownloadContentState {
public:
    void OnClick() override {}

protected:
    void DidFadeIn() override;
};
// A game built into the app: nothing to remove.
class RemoveDownloadDisabledDownloadContentState
    : public DownloadContentStateOf<AbstractDownloadContentState, ContentDownloadState::RemoveDownloadDisabled> {
public:
    void OnClick() override {}
};

// What the downloads list hands a row and takes from it: the game's texts, icon and error look,
// the model's state, progress and requests, and the row's three answers to the model and the list.
class PARENTS_AREA_API IDownloadListViewElement {
public:
    virtual ~IDownloadListViewElement() = default;
    virtual engine::Ref<engine::GameObject> ElementObject() const = 0;
    virtual void SetLocalizedGameName(const std::string& name) = 0;
    virtual void SetLocalizedGameSize(const std::string& size) = 0;
    virtual void SetAppIconGraphicalAsset(const VumoStore::UIGraphicalAsset& icon) = 0;
    virtual void SetDownloadErrorMesh(const engine::Ref<engine::Mesh>& mesh) = 0;
    virtual void SetContentDownloadStateFunc(std::function<ContentDownloadState()> func) = 0;
    virtual void SetContentDownloadProgressFunc(std::function<float()> func) = 0;
    virtual void SetRequestContentDownloadAction(engine::Action action) = 0;
    virtual void SetRequestContentRemovalAction(engine::Action action) = 0;
    virtual void SetRequestCancelContentAction(engine::Action action) = 0;
    virtual void SetUpdateRemoveDownloadTooltipAction(engine::Action action) = 0;
    virtual void SetIsFirstViewElement(bool first) = 0;
    // The row's switch, its error display, and its tooltip hidden with a fade.
    virtual engine::ActionT<ContentDownloadState> UpdateDownloadContentStateAction() = 0;
    virtual engine::Action ErrorDownloadContentStateAction() = 0;
    virtual engine::Action ForceHideRemoveDownloadTooltipAction() = 0;
};

class PARENTS_AREA_API ContentDownloadViewElement : public GameRowViewElement, public IDownloadListViewElement {
public:
    static constexpr float ErrorDisplaySeconds = 3.0f;

    engine::Ref<engine::RectTransform> m_ProgressBar;
    engine::Ref<engine::GameObject> m_RemoveTooltip;
    // The bubble's point, aimed at the middle of the remove button (optional).
    engine::Ref<engine::RectTransform> m_RemoveTooltipArrow;
    // Made at the first repaint on the remove state's object: it shows the tooltip.
    engine::Ref<RemoveDownloadComponent> m_RemoveDownloadComponent;

    // The game's, from its content model.
    std::function<ContentDownloadState()> ContentDownloadStateFunc;
    std::function<float()> ContentDownloadProgressFunc;
    engine::Action RequestContentDownloadAction, RequestContentRemovalAction, RequestCancelContentAction;
    // From the list's node; an empty text keeps the template's own.
    engine::Ref<engine::Mesh> DownloadErrorMesh;
    std::string LocalizedCancelDownload, LocalizedRemoveDownloadToolTip, LocalizedRemoveDownloadToolTipCTA;
    engine::Action UpdateRemoveDownloadTooltipAction;
    // Given to the remove state: the parent is asked before the removal (none: removed at once).
    std::function<void(engine::Action proceed)> ConfirmRemovalAction;
    bool IsFirstViewElement = false;

    engine::Ref<engine::GameObject> ElementObject() const override { return gameObject(); }
    void SetLocalizedGameName(const std::string& name) override { LocalizedGameName = name; }
    void SetLocalizedGameSize(const std::string& size) override { LocalizedGameSize = size; }
    void SetAppIconGraphicalAsset(const VumoStore::UIGraphicalAsset& icon) override { AppIconGraphicalAsset = icon; }
    void SetDownloadErrorMesh(const engine::Ref<engine::Mesh>& mesh) override { DownloadErrorMesh = mesh; }
    void SetContentDownloadStateFunc(std::function<ContentDownloadState()> func) override {
        ContentDownloadStateFunc = std::move(func);
    }
    void SetContentDownloadProgressFunc(std::function<float()> func) override {
        ContentDownloadProgressFunc = std::move(func);
    }
    void SetRequestContentDownloadAction(engine::Action action) override {
        RequestContentDownloadAction = std::move(action);
    }
    void SetRequestContentRemovalAction(engine::Action action) override {
        RequestContentRemovalAction = std::move(action);
    }
    void SetRequestCancelContentAction(engine::Action action) override {
        RequestCancelContentAction = std::move(action);
    }
    void SetUpdateRemoveDownloadTooltipAction(engine::Action action) override {
        UpdateRemoveDownloadTooltipAction = std::move(action);
    }
    void SetIsFirstViewElement(bool first) override { IsFirstViewElement = first; }
    engine::ActionT<ContentDownloadState> UpdateDownloadContentStateAction() override;
    engine::Action ErrorDownloadContentStateAction() override;
    engine::Action ForceHideRemoveDownloadTooltipAction() override;

    std::string PrefabTypeIdentifier() const override { return "Games Download - View Element"; }
    void Repaint(engine::Action complete) override;
    void SwitchState(ContentDownloadState state);
    void ShowErrorState();
    void ForceHideRemoveDownloadTooltip(bool animate);

    ContentDownloadState ShownState() const;
    bool IsShowingErrorDownloadContentState() const { return m_IsShowingError; }
    float SmoothedProgress() const { return m_SmoothedProgress; }
    engine::Ref<DownloadContentState> StateObject(ContentDownloadState state) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

    // The smoothing of the progress ring, per frame.
    static float SmoothProgress(float smoothed, float target) {
        return smoothed * CircularProgressBarComponent::KeptShare + target * CircularProgressBarComponent::TargetShare;
    }

private:
    engine::Routine Switch(engine::Ref<DownloadContentState> target);
    engine::Routine ErrorDisplay();
    void ShowRemoveTooltip();
    void ApplyListTexts();

    std::vector<engine::Ref<DownloadContentState>> m_States;
    engine::Ref<DownloadContentState> m_Current;
    bool m_IsShowingError = false;
    bool m_ErrorRunning = false;
    float m_SmoothedProgress = 0;
};

// What the downloads list takes from its node: the row template (the list's own without one) and
// the texts of its rows.
class IDownloadListViewElementDataProvider : public virtual IDataProvider {
public:
    virtual engine::Ref<engine::GameObject> DownloadListViewElement() = 0;
    // A size in bytes to display text.
    virtual std::function<std::string(std::int64_t)> LocalizedDownloadSizeFunc() = 0;
    virtual std::string LocalizedCancelDownload() = 0;
    virtual std::string LocalizedRemoveDownloadToolTip() = 0;
    virtual std::string LocalizedRemoveDownloadToolTipCTA() = 0;
    // The error state's mesh; none keeps the template's error text.
    virtual engine::Ref<engine::Mesh> DownloadErrorMesh() = 0;
};
// "m_DownloadListViewElement": resource path of a row template; "m_DownloadSize" (the
// megabytes' text, {0} their number), "m_CancelDownload", "m_RemoveDownloadToolTip", "m_RemoveDownloadToolTipCTA":
// texts; "m_DownloadErrorMesh": resource path of the error state's mesh.
class PARENTS_AREA_API DownloadListViewElementDataProvider : public engine::Component,
                                                             public IDownloadListViewElementDataProvider,
                                                             public VumoStore::ITemplateFields {
public:
    std::string m_DownloadListViewElement;
    LocalizedText m_DownloadSize, m_CancelDownload, m_RemoveDownloadToolTip, m_RemoveDownloadToolTipCTA;
    engine::Ref<engine::Mesh> m_DownloadErrorMesh;
    engine::Ref<engine::GameObject> DownloadListViewElement() override;
    std::function<std::string(std::int64_t)> LocalizedDownloadSizeFunc() override {
        return m_DownloadSize.ByteSizeFormatFunc();
    }
    std::string LocalizedCancelDownload() override { return m_CancelDownload.Localize(); }
    std::string LocalizedRemoveDownloadToolTip() override { return m_RemoveDownloadToolTip.Localize(); }
    std::string LocalizedRemoveDownloadToolTipCTA() override { return m_RemoveDownloadToolTipCTA.Localize(); }
    engine::Ref<engine::Mesh> DownloadErrorMesh() override { return m_DownloadErrorMesh; }
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;

private:
    engine::Ref<engine::GameObject> m_Template;
    bool m_Looked = false;
};

// Asked before a downloaded game is removed: "Remove <game>?", a destructive Remove and a close
// button that keeps the game.
class PARENTS_AREA_API RemoveDownloadConfirmationView : public VumoStore::ActionView {
public:
    std::string GameName;
    std::optional<std::string> GetTitleText() override;
};

class PARENTS_AREA_API ContentDownloadListModule : public AbstractViewElement {
public:
    engine::Ref<engine::GameObject> m_RowTemplate;
    LocalizedText m_DownloadSize;

    std::string PrefabTypeIdentifier() const override { return "Module - Content Download List"; }
    void Repaint(engine::Action complete) override;
    void UpdateRemoveDownloadTooltip();
    void SendDownloadedContentCountChangeEvent();
    // Opens the confirmation over the area (with the node's store services); `proceed` runs
    // once the parent confirms. Without the services the removal goes on at once.
    void ConfirmRemoval(const std::string& gameName, engine::Action proceed);
    const std::vector<engine::Ref<IDownloadListViewElement>>& ViewElementList() const { return m_ViewElementList; }
    // The rows as this app's row element (a row template of another kind is left out).
    std::vector<engine::Ref<ContentDownloadViewElement>> Rows() const;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

    // Stable, culture-aware order of the names in the current language.
    static void SortByName(std::vector<std::shared_ptr<IContentModel>>& models);

private:
    std::vector<engine::Ref<IDownloadListViewElement>> m_ViewElementList;
};

} // namespace VumoParentsArea
