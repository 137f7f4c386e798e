/*
 * Runs the moving parts of a download row: a timed alpha fade, a cancel button revealed by a hold,
 * a smoothed progress ring and the one-time remove tooltip. The cancel and tooltip parts do
 * nothing useful until Init hands them their objects; the ring takes its own from the template's
 * fields. The tooltip's two marks live in PlayerPrefs, so rows compete for a single bubble:
 * showing claims it, hiding or disabling the row gives it back, and an animated hide also retires
 * it. A copied component remaps its references, so that it drives the copy's objects.
 */
#include "parents_area/view/DownloadRowComponents.h"

#include "screens/widgets/ButtonLongPress.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace VumoParentsArea {

// Steps the alpha by elapsed time, so the length does not depend on the frame rate: from 0 to 1
// over 0.65 seconds, 0.325 seconds in gives 0.5. A null group ends the routine at once, and a
// length of zero goes straight to the end value.
engine::Routine FadeAlpha(engine::Ref<engine::CanvasGroup> group, float startAlpha, float endAlpha, float seconds) {
    if (!group) co_return;
    group->SetAlpha(startAlpha);
    float elapsed = 0;
    while (elapsed < seconds) {
        const float c = std::clamp(elapsed / seconds, 0.0f, 1.0f);
        group->SetAlpha(startAlpha + c * (endAlpha - startAlpha));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // The loop leaves without drawing its last step, so this sets the exact end value.
    group->SetAlpha(endAlpha);
}

// [SECTION] Cancel control ---------------------------------------------------------------------------

void CancelDownloadComponent::Init(engine::Ref<VumoStore::ButtonLongPress> longPress,
                                   engine::Ref<engine::Button> button, engine::Ref<engine::GameObject> cancelObject) {
    m_ButtonLongPress = std::move(longPress);
    m_CancelDownloadButton = std::move(button);
    // Without a separate cancel object, the button's own object is what gets shown and hidden.
    m_CancelObject = cancelObject ? std::move(cancelObject)
                                  : (m_CancelDownloadButton ? m_CancelDownloadButton->gameObject() : nullptr);
    ArmLongPress();
    if (m_CancelDownloadButton) {
        // Clearing first keeps a second Init from cancelling twice per tap; it also drops
        // listeners added elsewhere.
        m_CancelDownloadButton->onClick().RemoveAllListeners();
        m_CancelDownloadButton->onClick().AddListener(this, &CancelDownloadComponent::OnCancelDownload);
    }
    HideCancelDownloadButton();
}

// The hold keeps only a weak reference: this component already holds the hold, and a strong one
// back would keep both alive.
void CancelDownloadComponent::ArmLongPress() {
    if (!m_ButtonLongPress) return;
    engine::WeakRef<CancelDownloadComponent> weak(gameObject()->GetComponent<CancelDownloadComponent>());
    m_ButtonLongPress->LongPressAction = [weak] {
        if (auto self = weak.Lock()) self->ShowCancelDownloadButton();
    };
}

void CancelDownloadComponent::ShowCancelDownloadButton() {
    if (m_CancelObject) m_CancelObject->SetActive(true);
}

void CancelDownloadComponent::HideCancelDownloadButton() {
    if (m_CancelObject) m_CancelObject->SetActive(false);
}

// Asks for the whole hierarchy, so a button under a hidden parent counts as not showing and Update
// ignores touches meanwhile.
bool CancelDownloadComponent::IsShowingCancelDownloadButton() const {
    return m_CancelObject && m_CancelObject->activeInHierarchy();
}

void CancelDownloadComponent::OnCancelDownload() {
    if (CancelDownloadAction) CancelDownloadAction();
}

// Hides the revealed button when a new touch lands outside it; a touch inside leaves it up for its
// click. Only the Began phase counts, so the finger whose hold revealed the button does not hide
// it again by moving or lifting.
void CancelDownloadComponent::Update() {
    if (!IsShowingCancelDownloadButton() || engine::Input::touchCount() < 1) return;
    const auto touch = engine::Input::GetTouch(0);
    if (touch.phase() != engine::TouchPhase::Began) return;
    auto rect =
        m_CancelDownloadButton ? m_CancelDownloadButton->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!m_Canvas) m_Canvas = gameObject()->GetComponentInParent<engine::Canvas>(true);
    const engine::Camera* camera = m_Canvas ? m_Canvas->worldCamera() : nullptr;
    // With no rectangle to test, a new touch anywhere hides the button.
    if (!rect || !engine::RectTransformUtility::RectangleContainsScreenPoint(rect.get(), touch.position(), camera))
        HideCancelDownloadButton();
}

void CancelDownloadComponent::OnDestroy() {
    if (m_ButtonLongPress) m_ButtonLongPress->LongPressAction = nullptr;
}

void CancelDownloadComponent::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_ButtonLongPress);
    map.Remap(m_CancelDownloadButton);
    map.Remap(m_CancelObject);
    // The copy may sit under another canvas, so it is looked up again at the next touch.
    m_Canvas = nullptr;
    // The copy's hold and button answer the copy.
    if (m_ButtonLongPress && m_ButtonLongPress->LongPressAction) ArmLongPress();
    if (m_CancelDownloadButton) {
        m_CancelDownloadButton->onClick().RemoveAllListeners();
        m_CancelDownloadButton->onClick().AddListener(this, &CancelDownloadComponent::OnCancelDownload);
    }
}

// [SECTION] Progress ring ----------------------------------------------------------------------------

void CircularProgressBarComponent::SetProgress(float progress) { m_Progress = std::clamp(progress, 0.0f, 1.0f); }

// SetProgress only stores the target; the visible value closes in on it here, once per frame, so a
// jump in progress shows as a glide.
void CircularProgressBarComponent::Update() {
    m_SmoothedProgress = m_SmoothedProgress * KeptShare + m_Progress * TargetShare;
    if (m_Fill) m_Fill->SetFillAmount(m_SmoothedProgress);
    // The end cap follows the amount the image reports, or the smoothed value when there is no
    // image.
    const float fill = m_Fill ? m_Fill->fillAmount() : m_SmoothedProgress;
    if (m_CapStart) {
        auto p = m_CapStart->localPosition();
        m_CapStart->SetLocalPosition({0, m_FillRadius, p.z});
    }
    if (m_CapEnd) {
        // Clockwise from the top: a quarter is at the right, a half at the bottom.
        const double theta = double(fill) * 2.0 * std::numbers::pi;
        auto p = m_CapEnd->localPosition();
        // Sine gives x and cosine gives y because the angle starts at the top: a fill of 0.25 is a
        // quarter turn, which lands at (radius, 0). The cap keeps its own depth.
        m_CapEnd->SetLocalPosition({float(m_FillRadius * std::sin(theta)), float(m_FillRadius * std::cos(theta)), p.z});
    }
}

void CircularProgressBarComponent::ApplyTemplateFields(const nlohmann::json& fields,
                                                       const VumoStore::TemplateReferences& references) {
    m_Fill = references.Component<engine::Image>(fields, "m_Fill");
    if (m_Fill) {
        // The ring fills clockwise from the top, whatever the image was made as.
        m_Fill->SetType(engine::Image::Type::Filled);
        m_Fill->SetFillMethod(engine::Image::FillMethod::Radial360);
        m_Fill->SetFillOrigin(static_cast<int>(engine::Image::Origin360::Top));
        m_Fill->SetFillClockwise(true);
        // Replaces the fill the image was made with before the first Update runs.
        m_Fill->SetFillAmount(m_SmoothedProgress);
    }
    // A missing radius becomes 0, which puts both caps at the ring's centre.
    m_FillRadius = fields.value("m_FillRadius", 0.0f);
    m_CapStart = references.Component<engine::RectTransform>(fields, "m_CapStart");
    m_CapEnd = references.Component<engine::RectTransform>(fields, "m_CapEnd");
}

void CircularProgressBarComponent::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_Fill);
    map.Remap(m_CapStart);
    map.Remap(m_CapEnd);
}

// [SECTION] Remove tooltip ---------------------------------------------------------------------------

bool RemoveDownloadTooltip::TryShow() {
    // Once dismissed, the tooltip is refused for good while this mark is kept.
    if (engine::PlayerPrefs::GetInt(HasShownRemoveDownloadTooltipKey, 0) > 0) return false;
    // Another claim is still open. With two rows asking, the first sets the mark to 1 and the
    // second reads 1 and is refused until Release.
    if (engine::PlayerPrefs::GetInt(IsShowingRemoveDownloadTooltipKey, 0) > 0) return false;
    engine::PlayerPrefs::SetInt(IsShowingRemoveDownloadTooltipKey, 1);
    engine::PlayerPrefs::Save();
    return true;
}

// Gives up the claim only; the dismissed mark is untouched, so a later row may still show the
// tooltip.
void RemoveDownloadTooltip::Release() {
    engine::PlayerPrefs::SetInt(IsShowingRemoveDownloadTooltipKey, 0);
    engine::PlayerPrefs::Save();
}

void RemoveDownloadTooltip::Dismiss() {
    engine::PlayerPrefs::SetInt(HasShownRemoveDownloadTooltipKey, 1);
    // Release also saves, so both marks are written together.
    Release();
}

// The claim is saved to disk, so an app that ended while the bubble showed would find it still set
// and TryShow would refuse every row. Call this only while no row is showing, or a live claim is
// lost.
void RemoveDownloadTooltip::ClearStaleMark() {
    if (engine::PlayerPrefs::GetInt(IsShowingRemoveDownloadTooltipKey, 0) == 0) return;
    engine::PlayerPrefs::SetInt(IsShowingRemoveDownloadTooltipKey, 0);
    engine::PlayerPrefs::Save();
}

void RemoveDownloadComponent::Init(engine::Ref<engine::GameObject> tooltip) {
    m_Tooltip = std::move(tooltip);
    if (!m_Tooltip) return;
    m_Button = m_Tooltip->GetComponent<engine::Button>();
    m_CanvasGroup = m_Tooltip->GetComponent<engine::CanvasGroup>();
    if (!m_CanvasGroup) m_CanvasGroup = m_Tooltip->AddComponent<engine::CanvasGroup>();
    if (!m_TooltipRectTransform) m_TooltipRectTransform = m_Tooltip->GetComponent<engine::RectTransform>();
    m_Tooltip->SetActive(false);
    // OnEnable may have run before the button was known and returned early, so the tap is hooked
    // up here.
    if (isActiveAndEnabled()) OnEnable();
}

void RemoveDownloadComponent::OnEnable() {
    if (!m_Button) return;
    m_Button->onClick().RemoveAllListeners();
    engine::WeakRef<RemoveDownloadComponent> weak(gameObject()->GetComponent<RemoveDownloadComponent>());
    m_Button->onClick().AddListener([weak] {
        // A tap on the bubble is an animated hide, which counts as the dismissal.
        if (auto self = weak.Lock()) self->Hide(true);
    });
}

void RemoveDownloadComponent::OnDisable() {
    if (m_Button) m_Button->onClick().RemoveAllListeners();
    // Leaving while it shows frees the tooltip for a later row; it still counts as not dismissed.
    if (m_IsShowing) {
        m_IsShowing = false;
        RemoveDownloadTooltip::Release();
    }
    // Hidden without a fade, which also gives the row its height back.
    Conceal();
}

void RemoveDownloadComponent::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(m_Button);
    map.Remap(m_Tooltip);
    map.Remap(m_CanvasGroup);
    map.Remap(m_TooltipRectTransform);
    map.Remap(m_TooltipArrowRectTransform);
    map.Remap(m_RowRectTransform);
    map.Remap(m_RowLayoutElement);
    // The claim belongs to the source, so the copy must not release it, nor restore a height it
    // never saved.
    m_IsShowing = false;
    m_RowHeight = -1;
}

void RemoveDownloadComponent::Show() {
    // Frees this row's own claim first; otherwise TryShow would find the mark at 1 and refuse a
    // row that is already showing.
    Hide(false);
    if (!m_Tooltip || !RemoveDownloadTooltip::TryShow()) return;
    m_IsShowing = true;
    StartCoroutine("Fade", Fade(0, 1));
}

// The flag decides more than the look: on a showing tooltip, true dismisses it for good and false
// only frees it. A second call during the fade-out finds nothing showing and conceals the bubble
// at once.
void RemoveDownloadComponent::Hide(bool animate) {
    const bool wasShowing = m_IsShowing;
    m_IsShowing = false;
    // Both directions share this name, so a running fade is stopped before another can fight it
    // over the alpha.
    StopCoroutine("Fade");
    if (wasShowing) {
        // Hidden without a dismissal, the tooltip is free for a later row.
        if (animate) RemoveDownloadTooltip::Dismiss();
        else RemoveDownloadTooltip::Release();
    }
    if (animate && wasShowing && isActiveAndEnabled()) {
        StartCoroutine("Fade", Fade(1, 0));
        return;
    }
    Conceal();
}

void RemoveDownloadComponent::Conceal() {
    if (m_Tooltip) m_Tooltip->SetActive(false);
    MakeRoom(false);
}

engine::Routine RemoveDownloadComponent::Fade(float startAlpha, float endAlpha) {
    Place();
    m_Tooltip->SetActive(true);
    co_await FadeAlpha(m_CanvasGroup, startAlpha, endAlpha, m_FadeAnimationLength);
    // Only a fade to zero conceals; after a fade-in the bubble and the enlarged row stay.
    if (endAlpha <= 0) Conceal();
}

void RemoveDownloadComponent::Place() {
    // The arrow points at the middle of the remove button (this state's rectangle), wherever a
    // mirrored layout put the bubble.
    auto button = gameObject()->GetComponent<engine::RectTransform>();
    if (m_TooltipArrowRectTransform && button) {
        const auto at = button->GetWorldCorners(), arrow = m_TooltipArrowRectTransform->GetWorldCorners();
        const float scale = m_TooltipArrowRectTransform->lossyScale().x;
        // Half the difference of the corner sums is the distance between the two middles. A button
        // from 300 to 340 and an arrow from 290 to 310 give (640 - 600) / 2 = 20, which at a scale
        // of 2 is 10 anchored units. Once aligned the shift is 0, so placing again does not drift.
        const float shift = ((at[0].x + at[2].x) - (arrow[0].x + arrow[2].x)) / 2;
        if (scale != 0) {
            auto p = m_TooltipArrowRectTransform->anchoredPosition();
            m_TooltipArrowRectTransform->SetAnchoredPosition({p.x + shift / scale, p.y});
        }
    }
    MakeRoom(true);
}

void RemoveDownloadComponent::MakeRoom(bool room) {
    if (!m_RowLayoutElement) return;
    if (!room) {
        if (m_RowHeight >= 0) {
            m_RowLayoutElement->SetPreferredHeight(m_RowHeight);
            m_RowLayoutElement->SetMinHeight(m_RowMinHeight);
        }
        m_RowHeight = -1;
        return;
    }
    if (!m_RowRectTransform || !m_TooltipRectTransform) return;
    // Saved only once: the fade-out places the bubble again when the row has already grown, and
    // saving then would make the enlarged height permanent.
    if (m_RowHeight < 0) {
        m_RowHeight = m_RowLayoutElement->preferredHeight();
        m_RowMinHeight = m_RowLayoutElement->minHeight();
    }
    // The bubble hangs from the top of the row, whose content keeps to its top: the row reaches
    // down to the bubble's bottom and a margin below it.
    const auto row = m_RowRectTransform->GetWorldCorners(), bubble = m_TooltipRectTransform->GetWorldCorners();
    const float scale = m_RowRectTransform->lossyScale().y;
    if (scale <= 0) return;
    // Corner 1 is the row's top and corner 0 the bubble's bottom, divided by the scale to get the
    // row's own units: a top at 500, a bottom at 380 and a scale of 2 give 60 plus the margin. The
    // larger of this and the saved height is used, so a short bubble never shrinks the row.
    const float reach = (row[1].y - bubble[0].y) / scale + BubbleMargin;
    // Never squeezed below the bubble when the list tightens its rows to make room.
    m_RowLayoutElement->SetPreferredHeight(std::max(m_RowHeight, reach));
    m_RowLayoutElement->SetMinHeight(std::max(m_RowHeight, reach));
}

// Called by RegisterParentsArea() (parents_area/RegisterParentsArea.cpp).
void RegisterDownloadRowComponents() { VumoStore::ViewTemplate::RegisterComponent<CircularProgressBarComponent>(); }

} // namespace VumoParentsArea
