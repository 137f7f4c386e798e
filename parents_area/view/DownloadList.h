// The downloads list of the games tab: one row per menu game in culture-aware order, with its
// name, size and state area. A row shows one state object at a time and moves between them by a
// fade-out and a fade-in; a state's button answers only once it has fully faded in. Tapping
// download shows the queue spinner, whose fade-in sends the request; tapping remove shows the
// removing spinner, whose fade-in sends the removal. An error shows for three seconds, then the
// game's state at that moment. Every change of the downloaded count is announced to the footer.
#pragma once

#include "parents_area/content/ContentModels.h"
#include "parents_area/core/ConfigElement.h"
#include "parents_area/view/DownloadRowComponents.h"
#include "parents_area/view/GraphicMultiplexer.h"

#include <array>
#include <memory>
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
}

namespace VumoUI {
class MeshGraphic;
}

namespace VumoParentsArea {

class ContentDownloadViewElement;

// One state object of a row: what it shows, its fade and what its tap does.
class DownloadContentState : public engine::Component, public VumoStore::ITemplateFields {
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

    engine::ActionT<ContentDownloadState> SwitchStateAction;
    // What the state asks of the game: the queue sends the download, the removing spinner the
    // removal, the remove button hides every tooltip; the cancel control cancels.
    engine::Action DownloadContentAction;
    engine::Action CancelDownloadContentAction;
    engine::Action RemoveContentAction;
    engine::Action RemoveDownloadAction;
    // The error look: when set, the error state shows this mesh in place of its text.
    engine::Ref<engine::Mesh> PrimaryMesh;

    // Hides the container.
    void Repaint();
    engine::Routine Fade(bool animated, float startAlpha, float endAlpha);
    bool IsFading() const { return m_Fading; }
    void OnClick();
    bool IsShowingCancel() const;
    // The downloading state's ring, when its template has one.
    engine::Ref<CircularProgressBarComponent> ProgressRing() const;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::GameObject> Container() const { return m_Container ? m_Container : gameObject(); }
    void DidFadeIn();
    bool m_Fading = false;
};

// The row's state objects by kind: each is the shared state object above fixed to its state.
template <ContentDownloadState S>
class DownloadContentStateOf : public DownloadContentState {
public:
    DownloadContentStateOf() { m_State = S; }
};
// A spinner while the game's state is looked up.
class RefreshingDownloadContentState : public DownloadContentStateOf<ContentDownloadState::Refreshing> {};
// The download button: a tap moves the row to the queue.
class DownloadRequiredDownloadContentState : public DownloadContentStateOf<ContentDownloadState::DownloadRequired> {};
// The queue spinner: sends the download once it has fully faded in; a hold reveals cancel.
class InQueueDownloadContentStateContentState : public DownloadContentStateOf<ContentDownloadState::InDownloadQueue> {};
// The progress ring; a hold reveals cancel.
class ProgressBarDownloadContentState : public DownloadContentStateOf<ContentDownloadState::Downloading> {};
// The error look, shown for a while.
class DownloadErrorDownloadContentState : public DownloadContentStateOf<ContentDownloadState::DownloadError> {};
// The remove button with its one-time tooltip: a tap moves the row to removing.
class RemoveDownloadContentState : public DownloadContentStateOf<ContentDownloadState::RemoveDownload> {};
// The removing spinner: sends the removal once it has fully faded in.
class RemovingDownloadContentState : public DownloadContentStateOf<ContentDownloadState::RemovingDownload> {};
// A game built into the app: nothing to remove.
class RemoveDownloadDisabledDownloadContentState
    : public DownloadContentStateOf<ContentDownloadState::RemoveDownloadDisabled> {};

class ContentDownloadViewElement : public GameRowViewElement {
public:
    static constexpr float ErrorDisplaySeconds = 3.0f;

    engine::Ref<engine::RectTransform> m_ProgressBar;
    engine::Ref<engine::GameObject> m_RemoveTooltip;

    std::shared_ptr<IContentModel> Model;
    // From the list's node; an empty text keeps the template's own.
    engine::Ref<engine::Mesh> DownloadErrorMesh;
    std::string LocalizedCancelDownload, LocalizedRemoveDownloadToolTip, LocalizedRemoveDownloadToolTipCTA;
    engine::Action UpdateRemoveDownloadTooltipAction;
    bool IsFirstViewElement = false;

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
    bool m_ShowingTooltip = false;
    float m_SmoothedProgress = 0;
};

// What the downloads list takes from its node: the row template (the list's own without one) and
// the texts of its rows.
class IDownloadListViewElementDataProvider : public virtual IDataProvider {
public:
    virtual engine::Ref<engine::GameObject> DownloadListViewElement() = 0;
    // Megabytes to display text.
    virtual std::function<std::string(int)> LocalizedDownloadSizeFunc() = 0;
    virtual std::string LocalizedCancelDownload() = 0;
    virtual std::string LocalizedRemoveDownloadToolTip() = 0;
    virtual std::string LocalizedRemoveDownloadToolTipCTA() = 0;
    // The error state's mesh; none keeps the template's error text.
    virtual engine::Ref<engine::Mesh> DownloadErrorMesh() = 0;
};
// "m_DownloadListViewElement": resource path of a row template; "m_DownloadSize" ({0} the
// megabytes), "m_CancelDownload", "m_RemoveDownloadToolTip", "m_RemoveDownloadToolTipCTA": texts;
// "m_DownloadErrorMesh": resource path of the error state's mesh.
class DownloadListViewElementDataProvider : public engine::Component,
                                            public IDownloadListViewElementDataProvider,
                                            public VumoStore::ITemplateFields {
public:
    std::string m_DownloadListViewElement;
    LocalizedText m_DownloadSize, m_CancelDownload, m_RemoveDownloadToolTip, m_RemoveDownloadToolTipCTA;
    engine::Ref<engine::Mesh> m_DownloadErrorMesh;
    engine::Ref<engine::GameObject> DownloadListViewElement() override;
    std::function<std::string(int)> LocalizedDownloadSizeFunc() override { return m_DownloadSize.NumberFormatFunc(); }
    std::string LocalizedCancelDownload() override { return m_CancelDownload.Localize(); }
    std::string LocalizedRemoveDownloadToolTip() override { return m_RemoveDownloadToolTip.Localize(); }
    std::string LocalizedRemoveDownloadToolTipCTA() override { return m_RemoveDownloadToolTipCTA.Localize(); }
    engine::Ref<engine::Mesh> DownloadErrorMesh() override { return m_DownloadErrorMesh; }
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences&) override;

private:
    engine::Ref<engine::GameObject> m_Template;
    bool m_Looked = false;
};

class ContentDownloadListModule : public AbstractViewElement {
public:
    engine::Ref<engine::GameObject> m_RowTemplate;
    LocalizedText m_DownloadSize;

    std::string PrefabTypeIdentifier() const override { return "Module - Content Download List"; }
    void Repaint(engine::Action complete) override;
    void UpdateRemoveDownloadTooltip();
    void SendDownloadedContentCountChangeEvent();
    const std::vector<engine::Ref<ContentDownloadViewElement>>& Rows() const { return m_ViewElementList; }
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

    // Stable, culture-aware order of the names in the current language.
    static void SortByName(std::vector<std::shared_ptr<IContentModel>>& models);

private:
    std::vector<engine::Ref<ContentDownloadViewElement>> m_ViewElementList;
};

// The one-time tooltip on the remove button: shown on one row at a time, never again once
// dismissed. Both marks are preferences; the showing mark is cleared at start-up, so a kill while
// it showed does not hide it for good.
class RemoveDownloadTooltip {
public:
    static constexpr const char* IsShowingRemoveDownloadTooltipKey = "ParentsArea.IsShowingRemoveDownloadTooltip";
    static constexpr const char* HasShownRemoveDownloadTooltipKey = "ParentsArea.HasShownRemoveDownloadTooltip";
    // Claims the tooltip for a row; false when another row shows it or it was dismissed.
    static bool TryShow();
    static void Release();
    static void Dismiss();
    static void ClearStaleMark();
};

} // namespace VumoParentsArea
