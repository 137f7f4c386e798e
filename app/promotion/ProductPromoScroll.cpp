/*
 * Moves the page with the finger and settles it on a section afterwards. Two components share the
 * work through events: the scroll observer turns touches and the scroll's speed into "touched" and
 * "stopped", and the focus observer answers "stopped" by choosing an area and easing the content
 * there, and "touched" by ending that ease. Both keep their running coroutine in a field, so that
 * a new touch can cancel it. The focus observer finds the scroll observer on its own object.
 */
#include "app/promotion/ProductPromoScroll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeOf.h"

#include <algorithm>
#include <cmath>

namespace VumoProductPromo {

// Called by RegisterApp() (app/RegisterApp.cpp).
void RegisterProductPromoScroll() {
    engine::TypeRegistry::Register<ProductPromoFocusComponent>();
    engine::TypeRegistry::Register<ProductPromoScrollViewTouchAreaObserver>();
    engine::TypeRegistry::Register<ProductPromoFocusTouchAreaObserver>();
}

// Looks up the rectangle on first use and keeps it. A section 720 high at 100 percent gives 360;
// without a rectangle the result is 0.
float ProductPromoFocusComponent::HalfHeight() {
    if (!m_RectTransform) m_RectTransform = GetComponent<engine::RectTransform>();
    return m_RectTransform ? m_RectTransform->rect().height * m_FocusAreaSizePercent * 0.5f : 0.0f;
}

float ProductPromoFocusComponent::LocalYPosition() { return transform()->localPosition().y; }

// ---- the scroll ----

void ProductPromoScrollViewTouchAreaObserver::Start() {
    if (m_ScrollRect) m_ScrollRect->SetVertical(false);
}

void ProductPromoScrollViewTouchAreaObserver::OnTouchDown(const engine::Ref<VumoTouch::TouchArea>&,
                                                          const VumoTouch::TouchPtr&) {
    IsTouching = true;
    // A wait left over from the last release would otherwise go on during this touch.
    if (WaitingToStopCoroutine) StopCoroutine(WaitingToStopCoroutine);
    WaitingToStopCoroutine = {};
    // Snap leaves the scroll locked, so each touch has to unlock it again.
    if (m_ScrollRect) m_ScrollRect->SetVertical(true);
    OnScrollRectTouched.Invoke();
}

void ProductPromoScrollViewTouchAreaObserver::OnTouchUp(const engine::Ref<VumoTouch::TouchArea>&,
                                                        const VumoTouch::TouchPtr&) {
    IsTouching = false;
    if (WaitingToStopCoroutine) StopCoroutine(WaitingToStopCoroutine);
    WaitingToStopCoroutine = StartCoroutine(WaitToStop());
}

// Checks the speed once a frame, so a fling runs out before the stop is reported. Without a scroll
// rect the loop ends at once.
engine::Routine ProductPromoScrollViewTouchAreaObserver::WaitToStop() {
    while (m_ScrollRect && glm::length(m_ScrollRect->velocity()) > m_ScrollStopMagnitude) co_await engine::NextFrame();
    if (!IsTouching) OnScrollRectStopped.Invoke();
}

// ---- the focus areas ----

engine::Ref<ProductPromoScrollViewTouchAreaObserver> ProductPromoFocusTouchAreaObserver::ScrollObserver() {
    if (!m_ScrollObserver) m_ScrollObserver = GetComponent<ProductPromoScrollViewTouchAreaObserver>();
    return m_ScrollObserver;
}

void ProductPromoFocusTouchAreaObserver::Start() {
    if (auto observer = ScrollObserver()) {
        // Removing before adding keeps a single subscription even if Start runs again.
        observer->OnScrollRectStopped.Remove(this, &ProductPromoFocusTouchAreaObserver::OnScrollRectStopped);
        observer->OnScrollRectStopped.Add(this, &ProductPromoFocusTouchAreaObserver::OnScrollRectStopped);
        observer->OnScrollRectTouched.Remove(this, &ProductPromoFocusTouchAreaObserver::OnScrollRectTouched);
        observer->OnScrollRectTouched.Add(this, &ProductPromoFocusTouchAreaObserver::OnScrollRectTouched);
    }
}

void ProductPromoFocusTouchAreaObserver::OnDestroy() {
    // Uses the stored reference rather than ScrollObserver(), so nothing is looked up during
    // destruction.
    if (!m_ScrollObserver) return;
    m_ScrollObserver->OnScrollRectStopped.Remove(this, &ProductPromoFocusTouchAreaObserver::OnScrollRectStopped);
    m_ScrollObserver->OnScrollRectTouched.Remove(this, &ProductPromoFocusTouchAreaObserver::OnScrollRectTouched);
}

void ProductPromoFocusTouchAreaObserver::OnScrollRectTouched() {
    if (RecenterToFocusPointCoroutine) StopCoroutine(RecenterToFocusPointCoroutine);
    RecenterToFocusPointCoroutine = {};
}

// Areas lie below the content's top, so p is negative and p + r is the upper edge. With a canvas
// 720 high, h is 360; an area at p = -1080 with r = 360 takes offsets from 360 to 1080 and rests
// at 720. The absolute value of y lets a pull past the top, such as -50, settle on the first area.
// On a shared edge, such as 360, the earlier area in the list wins.
void ProductPromoFocusTouchAreaObserver::OnScrollRectStopped() {
    const float y = m_ContentTransform ? m_ContentTransform->anchoredPosition().y : 0.0f;
    const float h = m_CanvasTransform ? m_CanvasTransform->rect().height * 0.5f : 0.0f;
    for (const auto& focus : m_FocusComponents) {
        if (!focus) continue;
        const float p = focus->LocalYPosition(), r = focus->HalfHeight();
        if (std::abs(y) >= std::abs(p + r) - h && std::abs(y) <= std::abs(p - r) - h) {
            if (m_ContentTransform) Snap({0.0f, std::abs(p) - h});
            return;
        }
    }
}

void ProductPromoFocusTouchAreaObserver::Snap(engine::Vector2 target) {
    if (RecenterToFocusPointCoroutine) StopCoroutine(RecenterToFocusPointCoroutine);
    RecenterToFocusPointCoroutine = {};
    if (m_ScrollRect) {
        // Speed left below the stop limit would otherwise keep moving the content against the
        // ease.
        m_ScrollRect->StopMovement();
        m_ScrollRect->SetVertical(false);
    }
    RecenterToFocusPointCoroutine = StartCoroutine(SnapAsync(target));
}

engine::Routine ProductPromoFocusTouchAreaObserver::SnapAsync(engine::Vector2 target) {
    const engine::Vector2 start = m_ContentTransform->anchoredPosition();
    float elapsed = 0;
    while (elapsed < m_FocusAnimationLength) {
        const float t = std::clamp(elapsed / m_FocusAnimationLength, 0.0f, 1.0f);
        // With the default curve, a quarter of the time gives 0.15625, so an ease from 400 to 720
        // stands at 450. An empty curve gives an even pace.
        const float k = m_FocusAnimationCurve ? m_FocusAnimationCurve(t) : t;
        if (m_ContentTransform) m_ContentTransform->SetAnchoredPosition(start + (target - start) * k);
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
    // The loop ends before it writes the full step, so this line lands exactly on the target. A
    // length of 0 skips the loop and jumps here.
    if (m_ContentTransform) m_ContentTransform->SetAnchoredPosition(target);
}

} // namespace VumoProductPromo
