// ParentsAreaButtonController: the small button on the title and the home menu that leads to the
// parents area: Show and Hide switch its root object, a tap on the icon runs ClickedAction. It sits
// in the screen layer because both owning screens place it; the parents area fills in its caption
// and notice.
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
