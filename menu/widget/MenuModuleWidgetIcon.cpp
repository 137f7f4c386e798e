/*
 * Fades, scales and tints one icon at a time and swaps it for the next on request. A request
 * enters at TransitionToIcon, which shows the icon at once, starts hiding the current one or
 * leaves the request waiting; timed coroutines then drive the icon's update methods frame by
 * frame. For alpha those methods only record a request, and LateUpdate hands the result to the
 * function that ResetIcon built, so ResetIcon has to run before a fade can be seen. Run counters,
 * raised when a coroutine is started or stopped, make a stale one leave at its next frame.
 */
#include "menu/widget/MenuModuleWidgetIcon.h"

#include "menu/widget/DownloadIndicators.h"

#include "framework/core/Easing/Cubic.h"
#include "framework/core/Easing/Quadratic.h"
#include "framework/core/Easing/Sine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace PipkinBundle::Menu::View::Widget {

// --- Icon

engine::Color MenuModuleWidgetIcon::BackgroundMaterialColor() const {
    if (m_ColoredBackground)
        if (auto material = m_ColoredBackground->sharedMaterial()) return material->color();
    // Without a readable material the start colour equals the target, so the blend while appearing
    // changes nothing.
    return m_BackgroundColor;
}

void MenuModuleWidgetIcon::Awake() {
    if (!m_ScaleTransform) m_ScaleTransform = transform();
    // The loop does not stop at the first match: with several children named "Disc" the last one
    // found is kept.
    if (!m_ColoredBackground)
        for (const auto& r : GetComponentsInChildren<engine::MeshRenderer>(true))
            if (r->gameObject()->name() == "Disc") m_ColoredBackground = r;
}

void MenuModuleWidgetIcon::SetColoredBackgroundColor(const engine::Color& color) {
    if (!m_ColoredBackground) return;
    // Remembered apart from the material because the function from ResetIcon writes a property
    // block colour for this renderer and takes its tint from here.
    m_TintColor = color;
    auto material = m_ColoredBackground->material();
    if (!material) return;
    // Only red, green and blue follow the request; the material keeps its own alpha, since fading
    // goes through the property block.
    const float alpha = material->color().a;
    material->SetColor(engine::Color(color.r, color.g, color.b, alpha));
}

void MenuModuleWidgetIcon::SetBackgroundColor(const engine::Color& color) {
    m_BackgroundColor = color;
    SetColoredBackgroundColor(color);
}

void MenuModuleWidgetIcon::SetAlpha(float alpha) {
    // The first request of a frame replaces the value left from an earlier frame; later ones can
    // only lower it. After 0.2 in the last frame, requests of 0.8 and then 0.3 give 0.8 and then
    // 0.3.
    m_AlphaToApply = m_DoesAlphaNeedApply ? std::min(m_AlphaToApply, alpha) : alpha;
    m_DoesAlphaNeedApply = true;
}

void MenuModuleWidgetIcon::SetTransitionAlpha(float alpha) {
    m_TransitionAlpha = alpha;
    m_TransitionAlphaPending = true;
}

void MenuModuleWidgetIcon::LateUpdate() {
    if (!m_DoesAlphaNeedApply && !m_TransitionAlphaPending) return;
    float alpha = m_DoesAlphaNeedApply ? m_AlphaToApply : m_TransitionAlpha;
    if (m_DoesAlphaNeedApply && m_TransitionAlphaPending) alpha = std::min(m_AlphaToApply, m_TransitionAlpha);
    m_DoesAlphaNeedApply = false;
    m_TransitionAlphaPending = false;
    m_AppliedAlpha = alpha;
    // Before the first ResetIcon there is no function: the requests are used up and recorded in
    // m_AppliedAlpha, but nothing on screen changes.
    if (SetAlphaFunc) SetAlphaFunc(alpha);
}

void MenuModuleWidgetIcon::ResetIcon() {
    // Every mesh renderer of the icon fades together (its disc and its glyph), each keeping the
    // colour its material had at this reset.
    if (auto renderers = GetComponentsInChildren<engine::MeshRenderer>(true); !renderers.empty()) {
        std::vector<std::pair<engine::Ref<engine::MeshRenderer>, engine::Color>> targets;
        // Captured by value, so a background assigned later gets its tint only after another
        // reset.
        const auto background = m_ColoredBackground;
        // The icon holds this function: it must not hold the icon.
        engine::WeakRef<MenuModuleWidgetIcon> weak(SelfRef<MenuModuleWidgetIcon>());
        for (const auto& r : renderers) {
            // A spinner's segments run their own brightness.
            if (auto parent = r->transform()->parent(); parent && parent->GetComponent<DownloadSpinner>()) continue;
            auto material = r->sharedMaterial();
            targets.emplace_back(r, material ? material->color() : engine::Color(1, 1, 1, 1));
        }
        // The coloured background keeps its tint as it stands when the alpha applies.
        SetAlphaFunc = [targets, background, weak](float alpha) {
            const auto self = weak.Lock();
            for (const auto& [target, base] : targets) {
                if (!target) continue;
                engine::MaterialPropertyBlock block;
                // Starts from the renderer's present block so that its other properties survive
                // the write below.
                target->GetPropertyBlock(block);
                engine::Color c = base;
                if (self && background && target == background) c = self->m_TintColor;
                // The alpha replaces the one in the base colour and is not multiplied with it: a
                // material at 0.5 still reaches 1 when fully shown.
                c.a = alpha;
                block.SetColor("_Color", c);
                block.SetFloat("_Alpha", alpha);
                target->SetPropertyBlock(block);
            }
        };
    } else if (auto spinner = GetComponent<DownloadSpinner>()) {
        SetAlphaFunc = [spinner](float alpha) {
            if (spinner) spinner->SetAlpha(alpha);
        };
    } else if (auto bar = GetComponent<DownloadRadialProgressBar>()) {
        SetAlphaFunc = [bar](float alpha) {
            if (bar) bar->SetAlpha(alpha);
        };
    }
    // Leaves a request pending, so the new function runs at the next LateUpdate even if nobody
    // else asks for an alpha.
    SetTransitionAlpha(0);
}

// One swell along half a sine wave: q = 0 and q = 1 give m_MinScale, q = 0.5 gives m_MaxScale.
// With the defaults 1 and 1.2, q = 0.5 yields 1 + 1 * 0.2 = 1.2. Running q from 1 to 0 gives the
// same swell.
void MenuModuleWidgetIcon::Bump(float q) {
    if (!m_ScaleTransform) return;
    const float s = m_MinScale + std::sin(std::numbers::pi_v<float> * q) * (m_MaxScale - m_MinScale);
    m_ScaleTransform->SetLocalScale(engine::Vector3(s));
}

void MenuModuleWidgetIcon::OnIconWillAppear() {
    SetTransitionAlpha(0);
    // Taken before the first step recolours the material; read any later, the blend would start
    // from its own result.
    m_PreviousBackgroundColor = BackgroundMaterialColor();
}

void MenuModuleWidgetIcon::OnIconAppearingUpdate(float p) {
    SetTransitionAlpha(VumoEasing::Cubic::EaseIn(0, 1, p));
    if (m_HasAppearingScale) Bump(VumoEasing::Quadratic::EaseInOut(1, 0, p));
    const float t = std::clamp(VumoEasing::Cubic::EaseIn(0, 1, p), 0.0f, 1.0f);
    const auto& a = m_PreviousBackgroundColor;
    const auto& b = m_BackgroundColor;
    SetColoredBackgroundColor(
        engine::Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t));
}

// The timed loop ends before it steps at p = 1, so the exact final alpha and colour are set here.
void MenuModuleWidgetIcon::OnIconDidAppear() {
    SetTransitionAlpha(1);
    SetColoredBackgroundColor(m_BackgroundColor);
}

void MenuModuleWidgetIcon::OnIconVisibleUpdate(float p) {
    if (m_HasBouncingScale) Bump(VumoEasing::Sine::EaseInOut(0, 1, p));
}

void MenuModuleWidgetIcon::OnIconWillDisappear() { SetTransitionAlpha(1); }

void MenuModuleWidgetIcon::OnIconDisappearingUpdate(float p) {
    SetTransitionAlpha(VumoEasing::Cubic::EaseOut(1, 0, p));
    if (m_HasDisappearingScale) Bump(VumoEasing::Quadratic::EaseInOut(1, 0, p));
}

void MenuModuleWidgetIcon::OnIconDidDisappear() { SetTransitionAlpha(0); }

// --- Transition

void MenuModuleWidgetTransition::TransitionToIcon(const engine::Ref<MenuModuleWidgetIcon>& icon, bool isAnimated) {
    // m_HasNext tells a waiting request for no icon from no request at all, as m_NextIcon is empty
    // in both cases.
    if (m_HasNext && m_NextIcon == icon) return;
    if (m_State == DisplayState::Visible && m_CurrentIcon && m_CurrentIcon == icon) return;
    m_NextIcon = icon;
    m_HasNext = true;
    m_AnimateNextTransition = isAnimated;
    // While an icon is appearing or disappearing neither branch runs; IconDidAppear or
    // IconDidDisappear picks the request up.
    if (!m_CurrentIcon) StartNextTransition();
    else if (m_State == DisplayState::Visible) HideCurrentIcon(isAnimated);
}

void MenuModuleWidgetTransition::StartNextTransition() {
    if (!m_HasNext) return;
    m_HasNext = false;
    m_CurrentIcon = m_NextIcon;
    m_NextIcon = nullptr;
    if (!m_CurrentIcon) return; // a state without icon: nothing shows
    m_CurrentIcon->gameObject()->SetActive(true);
    m_CurrentIcon->ResetIcon();
    // ResetTransition drops the icon but leaves m_State as it was, possibly Visible;
    // ShowCurrentIcon returns at once unless it finds Hidden here.
    m_State = DisplayState::Hidden;
    ShowCurrentIcon(m_AnimateNextTransition);
}

void MenuModuleWidgetTransition::FinishTransition() {
    if (!m_CurrentIcon) return;
    m_CurrentIcon->ResetIcon();
    m_CurrentIcon->gameObject()->SetActive(false);
    m_CurrentIcon = nullptr;
}

void MenuModuleWidgetTransition::ShowCurrentIcon(bool animated) {
    if (m_State != DisplayState::Hidden) return;
    if (!animated) {
        IconWillAppear();
        IconDidAppear();
        return;
    }
    StopCoroutine(CoKeyAppearing);
    // Appearing and disappearing share this counter, so starting one also ends a leftover run of
    // the other.
    const int run = ++m_TimedRun;
    StartCoroutine(CoKeyAppearing, Timed(run, m_AppearingDurationInSeconds, true));
}

void MenuModuleWidgetTransition::HideCurrentIcon(bool animated) {
    if (m_State != DisplayState::Visible) return;
    if (!animated) {
        IconWillDisappear();
        IconDidDisappear();
        return;
    }
    StopCoroutine(CoKeyDisappearing);
    const int run = ++m_TimedRun;
    StartCoroutine(CoKeyDisappearing, Timed(run, m_DisappearingDurationInSeconds, false));
}

// Steps p from 0 towards 1 over the duration; 0.325 s into 0.65 s gives p = 0.5. A duration of 0
// skips the loop, and with it the division, and goes straight to the end state.
engine::Routine MenuModuleWidgetTransition::Timed(int run, float duration, bool appearing) {
    if (appearing) IconWillAppear();
    else IconWillDisappear();
    float elapsed = 0;
    while (elapsed < duration) {
        const float p = std::clamp(elapsed / duration, 0.0f, 1.0f);
        if (appearing) IconAppearingUpdate(p);
        else IconDisappearingUpdate(p);
        co_await engine::NextFrame();
        // Checked before anything else after the wait, so a replaced run no longer touches the
        // current icon, which may be another one by now.
        if (run != m_TimedRun) co_return;
        elapsed += engine::Time::deltaTime();
    }
    if (appearing) IconDidAppear();
    else IconDidDisappear();
}

engine::Routine MenuModuleWidgetTransition::VisibleLoop(int run) {
    float elapsed = 0;
    for (;;) {
        IconVisibleUpdate(std::clamp(elapsed / m_VisibleLoopDurationInSeconds, 0.0f, 1.0f));
        co_await engine::NextFrame();
        if (run != m_LoopRun) co_return;
        elapsed += engine::Time::deltaTime();
        // Keeps the remainder instead of restarting at 0, so the rhythm does not drift: 4.01 s in
        // a 4 s loop goes on at 0.01 s.
        if (elapsed > m_VisibleLoopDurationInSeconds) elapsed -= m_VisibleLoopDurationInSeconds;
    }
}

void MenuModuleWidgetTransition::IconWillAppear() {
    m_State = DisplayState::Appearing;
    if (m_CurrentIcon) m_CurrentIcon->OnIconWillAppear();
}

void MenuModuleWidgetTransition::IconAppearingUpdate(float p) {
    if (m_CurrentIcon) m_CurrentIcon->OnIconAppearingUpdate(p);
}

void MenuModuleWidgetTransition::IconDidAppear() {
    m_State = DisplayState::Visible;
    if (m_CurrentIcon) m_CurrentIcon->OnIconDidAppear();
    // A request that arrived during the fade-in is served now; the visible loop is not started for
    // an icon about to leave.
    if (m_HasNext) {
        HideCurrentIcon(m_AnimateNextTransition);
    } else if (gameObject()->activeInHierarchy()) {
        StopCoroutine(CoKeyVisibleLoop);
        const int run = ++m_LoopRun;
        StartCoroutine(CoKeyVisibleLoop, VisibleLoop(run));
    }
}

void MenuModuleWidgetTransition::IconVisibleUpdate(float p) {
    if (m_CurrentIcon) m_CurrentIcon->OnIconVisibleUpdate(p);
}

void MenuModuleWidgetTransition::IconWillDisappear() {
    m_State = DisplayState::Disappearing;
    if (m_CurrentIcon) m_CurrentIcon->SetTransitionAlpha(1);
    // The loop ends before the fade-out steps begin, because both may write the same scale
    // transform.
    ++m_LoopRun;
    StopCoroutine(CoKeyVisibleLoop);
}

void MenuModuleWidgetTransition::IconDisappearingUpdate(float p) {
    if (m_CurrentIcon) m_CurrentIcon->OnIconDisappearingUpdate(p);
}

void MenuModuleWidgetTransition::IconDidDisappear() {
    m_State = DisplayState::Hidden;
    if (m_CurrentIcon) m_CurrentIcon->SetTransitionAlpha(0);
    // Must come before StartNextTransition, which overwrites m_CurrentIcon: the old icon would
    // otherwise stay active with nothing left to hide it.
    FinishTransition();
    StartNextTransition();
}

void MenuModuleWidgetTransition::StopAll() {
    ++m_TimedRun;
    ++m_LoopRun;
    StopCoroutine(CoKeyAppearing);
    StopCoroutine(CoKeyDisappearing);
    StopCoroutine(CoKeyVisibleLoop);
}

// Hides the current icon without a fade and forgets any waiting request. With no current icon
// left, the next TransitionToIcon starts at once.
void MenuModuleWidgetTransition::ResetTransition() {
    FinishTransition();
    StopAll();
    m_NextIcon = nullptr;
    m_HasNext = false;
}

void MenuModuleWidgetTransition::OnDestroy() { StopAll(); }

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterMenuModuleWidgetIcon() {
    engine::TypeRegistry::Register<MenuModuleWidgetIcon>();
    engine::TypeRegistry::Register<MenuModuleWidgetTransition>();
}

} // namespace PipkinBundle::Menu::View::Widget
