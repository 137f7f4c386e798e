// ParentsAreaButtonController: the menu screen's button to the parents area, as the menu uses it:
// Show and Hide switch its root object, a click runs ClickedAction. The parents area itself comes
// later; until then this stand-in is the whole button (its notification icon has nothing to show).
#pragma once

#include "framework/presentation/Touch/ITouchAreaObserver.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace VumoParentsArea {

class ParentsAreaButtonController : public engine::Component, public VumoTouch::ITouchAreaObserver {
public:
    engine::Ref<engine::GameObject> m_Root; // its own object when empty
    engine::Delegate<void()> ClickedAction;

    void Show();
    void Hide();
    bool IsShown() const;

    void OnTouchCancelled(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr&) override {}
    void OnTouchDown(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr&) override {}
    void OnTouchEnter(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr&) override {}
    void OnTouchExit(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr&) override {}
    // A tap on the icon clicks.
    void OnTouchUp(const engine::Ref<VumoTouch::TouchArea>& area, const VumoTouch::TouchPtr& touch) override;

private:
    engine::Ref<engine::GameObject> Root() const { return m_Root ? m_Root : gameObject(); }
};

} // namespace VumoParentsArea
