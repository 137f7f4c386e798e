// The finer parts of a download row: the cancel control of the waiting and downloading states,
// revealed only by a long press and put away by a touch anywhere else; the circular progress
// ring of the downloading state, which smooths the downloader's progress frame by frame; and the
// one-time tooltip on the remove button, shown on one row at a time until a parent dismisses it.
#pragma once

#include "parents_area/Export.h"

#include "screens/core/ViewTemplate.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"

#include <functional>

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class LayoutElement;
class RectTransform;
} // namespace engine

namespace VumoStore {
class ButtonLongPress;
}

namespace VumoParentsArea {

// Fades a canvas group from one alpha to another over `seconds` of frame time, the last step
// landing exactly on the end alpha; at once for a length of 0 or less.
engine::Routine FadeAlpha(engine::Ref<engine::CanvasGroup> group, float startAlpha, float endAlpha, float seconds);

// A cancel button kept out of small hands: a hold on the state area reveals it, a tap on it
// cancels, and the next touch that begins outside it hides it again.
class PARENTS_AREA_API CancelDownloadComponent : public engine::Component {
public:
    engine::Ref<VumoStore::ButtonLongPress> m_ButtonLongPress;
    engine::Ref<engine::Button> m_CancelDownloadButton;
    engine::Ref<engine::GameObject> m_CancelObject;
    // The content model's cancel request, set by the state that owns the control.
    engine::Action CancelDownloadAction;

    // Wires the hold and the button; the button starts hidden.
    void Init(engine::Ref<VumoStore::ButtonLongPress> longPress, engine::Ref<engine::Button> button,
              engine::Ref<engine::GameObject> cancelObject);
    // Lets a hold reveal the button again (its state disarms it while it fades).
    void ArmLongPress();
    void ShowCancelDownloadButton();
    void HideCancelDownloadButton();
    bool IsShowingCancelDownloadButton() const;
    void OnCancelDownload();
    void Update() override;
    void OnDestroy() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::Canvas> m_Canvas;
};

// A ring filled clockwise from the top, with round caps at both ends of the filled arc. The shown
// progress follows the target by a fixed share per frame, so a jump is eased in over a few
// tenths of a second at the app's frame rate. Template fields "m_Fill" (a filled image),
// "m_FillRadius", "m_CapStart" and "m_CapEnd" (rectangles).
class PARENTS_AREA_API CircularProgressBarComponent : public engine::Component, public VumoStore::ITemplateFields {
public:
    static constexpr float KeptShare = 0.896f;
    static constexpr float TargetShare = 0.104f;

    engine::Ref<engine::Image> m_Fill;
    float m_FillRadius = 0;
    engine::Ref<engine::RectTransform> m_CapStart;
    engine::Ref<engine::RectTransform> m_CapEnd;

    float Progress() const { return m_Progress; }
    // Clamped to 0..1.
    void SetProgress(float progress);
    float SmoothedProgress() const { return m_SmoothedProgress; }
    void Update() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    float m_Progress = 0;
    float m_SmoothedProgress = 0;
};

// The tooltip's two marks, both preferences saved at each change: one row shows it now, and it
// was dismissed for good. The showing mark is cleared at start-up, so a kill while it showed does
// not hide it for good.
class PARENTS_AREA_API RemoveDownloadTooltip {
public:
    static constexpr const char* IsShowingRemoveDownloadTooltipKey = "ParentsArea.IsShowingRemoveDownloadTooltip";
    static constexpr const char* HasShownRemoveDownloadTooltipKey = "ParentsArea.HasShownRemoveDownloadTooltip";
    // Claims the tooltip for a row; false when another row shows it or it was dismissed.
    static bool TryShow();
    static void Release();
    static void Dismiss();
    static void ClearStaleMark();
};

// Shows and hides the remove tooltip of one row with a fade. The bubble hangs under the remove
// button, its arrow pointing up at the button's middle, and the row grows to hold it while it
// shows, so the rows below move down rather than being covered; hidden, the row has its own height
// back.
class PARENTS_AREA_API RemoveDownloadComponent : public engine::Component {
public:
    static constexpr float DefaultFadeSeconds = 0.5f;

    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::GameObject> m_Tooltip;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    float m_FadeAnimationLength = DefaultFadeSeconds;
    engine::Ref<engine::RectTransform> m_TooltipRectTransform;
    engine::Ref<engine::RectTransform> m_TooltipArrowRectTransform;
    // The row: its rectangle and its height in the list's layout.
    engine::Ref<engine::RectTransform> m_RowRectTransform;
    engine::Ref<engine::LayoutElement> m_RowLayoutElement;
    // Room kept under the bubble, in the row's units.
    static constexpr float BubbleMargin = 2.0f;

    // Takes the tooltip object (its button and canvas group, one added when it has none); hidden.
    void Init(engine::Ref<engine::GameObject> tooltip);
    // Fades the tooltip in unless another row shows it or it was dismissed.
    void Show();
    // With animation, a dismissal: it fades out and never shows again. Without, it hides at once
    // and may show again later.
    void Hide(bool animate);
    bool IsShowing() const { return m_IsShowing; }
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    engine::Routine Fade(float startAlpha, float endAlpha);
    void Place();
    // Grows the row to hold the bubble, or gives it its own height back.
    void MakeRoom(bool room);
    void Conceal();
    bool m_IsShowing = false;
    float m_RowHeight = -1, m_RowMinHeight = -1; // the row's own heights while it holds the bubble
};

} // namespace VumoParentsArea
