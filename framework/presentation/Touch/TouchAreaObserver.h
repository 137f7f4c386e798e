// TouchAreaObserver: the ready-made observer of a touch area: each event goes to an assignable
// callback while the component is enabled.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Touch/ITouchAreaObserver.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace VumoTouch {

class FRAMEWORK_PRESENTATION_API TouchAreaObserver : public engine::Component, public ITouchAreaObserver {
public:
    using Delegate = engine::Delegate<void(engine::Ref<TouchArea>, TouchPtr)>;

    TouchAreaObserver() = default;
    // A copy starts without callbacks: those were set by the original's owner for the original.
    TouchAreaObserver(const TouchAreaObserver& other) : engine::Component(other) {}

    Delegate TouchCancelledDelegate;
    Delegate TouchDownDelegate;
    Delegate TouchEnterDelegate;
    Delegate TouchExitDelegate;
    Delegate TouchUpDelegate;

    void OnTouchCancelled(const engine::Ref<TouchArea>& touchArea, const TouchPtr& touch) override {
        Call(TouchCancelledDelegate, touchArea, touch);
    }
    void OnTouchDown(const engine::Ref<TouchArea>& touchArea, const TouchPtr& touch) override {
        Call(TouchDownDelegate, touchArea, touch);
    }
    void OnTouchEnter(const engine::Ref<TouchArea>& touchArea, const TouchPtr& touch) override {
        Call(TouchEnterDelegate, touchArea, touch);
    }
    void OnTouchExit(const engine::Ref<TouchArea>& touchArea, const TouchPtr& touch) override {
        Call(TouchExitDelegate, touchArea, touch);
    }
    void OnTouchUp(const engine::Ref<TouchArea>& touchArea, const TouchPtr& touch) override {
        Call(TouchUpDelegate, touchArea, touch);
    }

private:
    void Call(const Delegate& d, const engine::Ref<TouchArea>& touchArea, const TouchPtr& touch) {
        if (enabled() && d) d(touchArea, touch);
    }
};

} // namespace VumoTouch
