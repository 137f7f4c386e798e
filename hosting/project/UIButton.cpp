// UIButton: the corner layout, the press with its bounce and sound.
#include "hosting/project/UIButton.h"

#include "framework/presentation/Audio/AudioManager.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/TypeOf.h"
#include "engine/input/Screen.h"

#include <algorithm>
#include <cmath>

namespace PipkinApp::UI {

// Called by RegisterHosting() (hosting/RegisterHosting.cpp).
void RegisterUIButton() {
    engine::TypeRegistry::Register<UIButton>();
    engine::TypeRegistry::Register<UIManager>();
    engine::TypeRegistry::Register<ReplacementReference>();
}

// The cached canvas and rect transform, the click event and the run state are not in this list, so
// a copy starts with its own empty or default ones and looks up its canvas anew on its first
// layout.
UIButton::UIButton(const UIButton& other)
    : CustomUIElement(other), m_Corner(other.m_Corner), m_IconImage(other.m_IconImage),
      m_BackgroundImage(other.m_BackgroundImage), m_BackgroundColor(other.m_BackgroundColor),
      m_IconColor(other.m_IconColor), m_AnimDuration(other.m_AnimDuration), m_AnimationCurve(other.m_AnimationCurve),
      m_ClickAudio(other.m_ClickAudio), m_OrderX(other.m_OrderX), m_OrderY(other.m_OrderY),
      m_RelativeSize(other.m_RelativeSize), m_RelativePadding(other.m_RelativePadding), m_Replaces(other.m_Replaces),
      m_IconRectTransform(other.m_IconRectTransform), m_BackgroundRectTransform(other.m_BackgroundRectTransform),
      m_HighlightRectTransform(other.m_HighlightRectTransform) {}

void UIButton::SetIconColor(const engine::Color& c) {
    m_IconColor = c;
    ApplyColors();
}

void UIButton::SetBackgroundColor(const engine::Color& c) {
    m_BackgroundColor = c;
    ApplyColors();
}

// Either image may be missing. The color stays in its field, so an image assigned later gets it on
// the next Relayout.
void UIButton::ApplyColors() {
    if (m_BackgroundImage) m_BackgroundImage->SetColor(m_BackgroundColor);
    if (m_IconImage) m_IconImage->SetColor(m_IconColor);
}

// Looks up a reference only while it is empty, so a button that was not yet under a canvas can
// succeed on a later Relayout. Relayout must get true from here first, because the steps after it
// use both references without checks.
bool UIButton::IsSetUp() {
    if (!m_Canvas) m_Canvas = GetComponentInParent<engine::Canvas>(true);
    if (!m_RectTransform) m_RectTransform = GetComponent<engine::RectTransform>();
    if (m_Canvas && m_RectTransform) {
        // A success arms the warning again; the failing path below disarms it, so repeated
        // failures log one line instead of one per call.
        m_ShouldPrintWarning = true;
        return true;
    }
    if (m_ShouldPrintWarning) {
        engine::Debug::LogWarning("UIButton component should be placed inside a canvas and must be parented by an "
                                  "active UIManager component to work.");
        m_ShouldPrintWarning = false;
    }
    return false;
}

void UIButton::ComputeScreenDimensions() {
    engine::Rect pixels = m_Canvas->pixelRect();
    // A scale factor of zero or less counts as 1, which keeps the division below valid.
    float scale = m_Canvas->scaleFactor() > 0 ? m_Canvas->scaleFactor() : 1.0f;
    m_AspectRatio = pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
    float shorter = pixels.width > pixels.height ? pixels.height : pixels.width;
    // One percent of the shorter side in canvas units: 1280x720 pixels at scale factor 2 give 720
    // / 2 / 100 = 3.6, so a relative size of 10 becomes 36 units.
    m_PercentileOfRelevantSide = shorter / scale / 100.0f;
    // A square screen has ratio 1 and counts as landscape.
    m_Orientation = m_AspectRatio < 1.0f ? Orientation::Portrait : Orientation::Landscape;
}

void UIButton::AlignAndResize() {
    const float s = m_RelativeSize / 100.0f, p = m_RelativePadding / 100.0f;
    // The button's center as a fraction of the shorter side. With size 10 and padding 2, order 0
    // gives 0.02 + 0.05 = 0.07 and order 1 gives 0.04 + 0.15 = 0.19, one size plus one padding
    // further on.
    float x = p * (m_OrderX + 1) + s * (m_OrderX + 0.5f);
    float y = p * (m_OrderY + 1) + s * (m_OrderY + 0.5f);
    // Anchors are fractions of each side's own length, so the coordinate along the longer side is
    // scaled down. At 1280x720, x = 0.07 becomes about 0.039, and both offsets come to about 50
    // pixels. The landscape division cannot meet a zero ratio, since landscape means 1 or more.
    if (m_Orientation == Orientation::Portrait) y *= m_AspectRatio;
    else x /= m_AspectRatio;
    engine::Vector2 anchor;
    switch (m_Corner) {
    case Corner::TopRight: anchor = {1 - x, 1 - y}; break;
    case Corner::TopLeft: anchor = {x, 1 - y}; break;
    case Corner::BottomRight: anchor = {1 - x, y}; break;
    case Corner::BottomLeft: anchor = {x, y}; break;
    }
    m_RectTransform->SetAnchors(anchor, anchor);
    const float size = m_PercentileOfRelevantSide * m_RelativeSize;
    for (const auto& rect : GetComponentsInChildren<engine::RectTransform>(true)) rect->SetSizeDelta({size, size});
    m_RectTransform->SetAnchoredPosition({0, 0});
}

void UIButton::Relayout() {
    // Start and Update come through here too, so the order below holds for each layout:
    // AlignAndResize needs the ratio, orientation and percent unit that ComputeScreenDimensions
    // has just stored.
    if (!IsSetUp()) return;
    ComputeScreenDimensions();
    ApplyColors();
    AlignAndResize();
}

void UIButton::Start() {
    // Remembers the size this first layout is made for, as the base of Update's comparison.
    m_Resolution = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    if (engine::Application::isPlaying() && m_OnClick.Empty())
        engine::Debug::LogWarning("The button " + gameObject()->name() +
                                  " is not assigned any onClick functionality. It might've been forgotten or some "
                                  "reference to a method might be broken");
    Relayout();
}

void UIButton::Update() {
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // Both sides must differ from the last layout's size. A turn from 1280x720 to 720x1280 passes;
    // a change of one side alone leaves the layout and m_Resolution as they are.
    if (std::abs(w - m_Resolution.x) > ResolutionRecalculateThreshold &&
        std::abs(h - m_Resolution.y) > ResolutionRecalculateThreshold) {
        m_Resolution = {w, h};
        Relayout();
    }
}

void UIButton::OnPointerDown(engine::PointerEventData&) { Press(); }

void UIButton::Press() {
    // A press during the bounce is dropped whole, with no sound and no click action. With a
    // duration of zero there is no bounce, so this lock never closes.
    if (!m_CanClick || m_IsInAnim) return;
    if (m_AnimDuration > 0) StartCoroutine(Bounce());
    if (m_ClickAudio)
        if (auto manager = VumoAudio::AudioManager::Instance()) manager->Play(m_ClickAudio);
    m_OnClick.Invoke();
}

engine::Routine UIButton::Bounce() {
    m_IsInAnim = true;
    const engine::Vector3 start{1, 1, 0}, peak{1.1f, 1.1f, 0};
    const float half = m_AnimDuration / 2.0f;
    for (int leg = 0; leg < 2; ++leg) {
        const engine::Vector3 from = leg == 0 ? start : peak, to = leg == 0 ? peak : start;
        float elapsed = 0;
        while (elapsed < half) {
            elapsed += engine::Time::deltaTime();
            // The clamp applies to the curve's result, so a custom curve cannot push the scale
            // past either end. With the default curve, 0.02 s into a 0.1 s half gives 0.2 * 0.2 *
            // 2.6 = 0.104, a scale of about 1.01.
            float t = std::clamp(m_AnimationCurve ? m_AnimationCurve(elapsed / half) : elapsed / half, 0.0f, 1.0f);
            transform()->SetLocalScale(from + (to - from) * t);
            co_await engine::WaitForEndOfFrame();
        }
    }
    m_IsInAnim = false;
    // Sets the resting scale outright, whatever value the last frame's step ended on.
    transform()->SetLocalScale(start);
}

} // namespace PipkinApp::UI
