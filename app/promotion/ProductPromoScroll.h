// The promotion scenes' vertical scroll that snaps to focus areas: the scroll observer keeps the
// view locked except while a finger is down and, once the finger is lifted and the view has slowed
// to the stop speed (50 content units a second), reports that it stopped; the focus observer then
// eases the content onto the first focus area the view stands over (half a second) and locks it.
// A finger that comes down while the content eases takes it where it is: the page follows the
// finger at once, not only once the ease has ended.
#pragma once

#include "app/Export.h"

#include "framework/presentation/Touch/ITouchAreaObserver.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <functional>
#include <vector>

namespace VumoProductPromo {

class APP_API ProductPromoFocusComponent : public engine::Component {
public:
    float m_FocusAreaSizePercent = 1.0f;
    float HalfHeight();
    float LocalYPosition();

private:
    engine::Ref<engine::RectTransform> m_RectTransform;
};

class APP_API ProductPromoScrollViewTouchAreaObserver : public engine::Component, public VumoTouch::ITouchAreaObserver {
public:
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    float m_ScrollStopMagnitude = 50.0f;
    engine::Event<> OnScrollRectStopped;
    // Raised when a finger comes down on the view.
    engine::Event<> OnScrollRectTouched;
    bool IsTouching = false;
    engine::Coroutine WaitingToStopCoroutine;

    void NotifyScrollRectStopped() { OnScrollRectStopped.Invoke(); }
    void Start() override;
    void OnTouchCancelled(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr&) override {}
    void OnTouchDown(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr&) override;
    void OnTouchEnter(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr&) override {}
    void OnTouchExit(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr&) override {}
    void OnTouchUp(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr&) override;

private:
    engine::Routine WaitToStop();
};

class APP_API ProductPromoFocusTouchAreaObserver : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    engine::Ref<engine::RectTransform> m_ContentTransform;
    engine::Ref<engine::RectTransform> m_CanvasTransform;
    std::vector<engine::Ref<ProductPromoFocusComponent>> m_FocusComponents;
    float m_FocusAnimationLength = 0.5f;
    std::function<float(float)> m_FocusAnimationCurve = [](float t) { return t * t * (3.0f - 2.0f * t); };
    engine::Coroutine RecenterToFocusPointCoroutine;

    void Start() override;
    void OnDestroy() override;
    // Snaps onto the first focus area the view stands over; nothing moves when it stands over none.
    void OnScrollRectStopped();
    // Ends a running snap where it stands, so the finger moves the content from there.
    void OnScrollRectTouched();

private:
    engine::Ref<ProductPromoScrollViewTouchAreaObserver> ScrollObserver();
    void Snap(engine::Vector2 target);
    engine::Routine SnapAsync(engine::Vector2 target);
    engine::Ref<ProductPromoScrollViewTouchAreaObserver> m_ScrollObserver;
};

} // namespace VumoProductPromo
