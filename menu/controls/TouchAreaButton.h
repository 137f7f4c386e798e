// TouchAreaButton: turns the touch area on its object into a button that grows while held and,
// released on the area where the touch began however long it was held (or wherever on the area
// when long presses are allowed), bounces and reports a press.
// One finger holds it at a time.
#pragma once

#include "menu/controls/Scaleable.h"

#include "framework/presentation/Touch/ITouchAreaObserver.h"

#include "engine/core/Delegate.h"

namespace PipkinBundle::Menu::View::Controls {

class TouchAreaButton : public engine::Component, public VumoTouch::ITouchAreaObserver {
public:
    engine::Event<> ButtonPressed;
    bool m_AllowLongPress = false;
    engine::Ref<engine::Component> m_Scaleable; // an IScaleable
    // A copy's references to parts of the copied tree lead to the copy's own parts.
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    float m_ActiveScale = 1.2f;
    float m_BounceStrength = 0.1f;
    VumoTouch::TouchPtr Touch;

    void OnTouchCancelled(const engine::Ref<VumoTouch::TouchArea>& area, const VumoTouch::TouchPtr& touch) override;
    void OnTouchDown(const engine::Ref<VumoTouch::TouchArea>& area, const VumoTouch::TouchPtr& touch) override;
    void OnTouchEnter(const engine::Ref<VumoTouch::TouchArea>& area, const VumoTouch::TouchPtr& touch) override {}
    void OnTouchExit(const engine::Ref<VumoTouch::TouchArea>& area, const VumoTouch::TouchPtr& touch) override;
    void OnTouchUp(const engine::Ref<VumoTouch::TouchArea>& area, const VumoTouch::TouchPtr& touch) override;
    void Update() override;

private:
    IScaleable* Scale() const { return dynamic_cast<IScaleable*>(m_Scaleable.get()); }
    void Release();
};

} // namespace PipkinBundle::Menu::View::Controls
