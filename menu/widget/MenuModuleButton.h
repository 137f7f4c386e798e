// MenuModuleButton: the play widget's touch button. It follows one touch on its touch area and
// reports a press held for m_LongPressTime seconds (OnLongPressed) and a release where the touch
// began (OnPressed), however long it was held; a long press that something answers takes the
// touch input away (the cancel overlay does), so that release never comes. Other fingers are
// ignored while one is followed.
#pragma once

#include "menu/Export.h"

#include "framework/presentation/Touch/ITouchAreaObserver.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace PipkinBundle::Menu::View::Widget {

class MENU_API MenuModuleButton : public engine::Component, public VumoTouch::ITouchAreaObserver {
public:
    using DownloadButtonEvent = engine::Event<MenuModuleButton*>;

    DownloadButtonEvent OnPressed;
    DownloadButtonEvent OnLongPressed;
    float m_LongPressTime = 3;
    VumoTouch::TouchPtr Touch;

    // The component exists, is enabled and its object is active in the hierarchy.
    bool IsEnabled() const { return isActiveAndEnabled(); }
    bool IsWaitingForLongPress() const { return m_WaitRun != 0; }

    void OnTouchCancelled(const engine::Ref<VumoTouch::TouchArea>& area, const VumoTouch::TouchPtr& touch) override;
    void OnTouchDown(const engine::Ref<VumoTouch::TouchArea>& area, const VumoTouch::TouchPtr& touch) override;
    void OnTouchEnter(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr&) override {}
    void OnTouchExit(const engine::Ref<VumoTouch::TouchArea>& area, const VumoTouch::TouchPtr& touch) override;
    void OnTouchUp(const engine::Ref<VumoTouch::TouchArea>& area, const VumoTouch::TouchPtr& touch) override;

    void InterruptLongPress();
    void EnableInteractions() { SetEnabled(true); }
    void DisableInteractions();
    void Reset() { m_LongPressTime = 3; }

private:
    engine::Routine WaitForLongPress(int run);
    int m_WaitRun = 0;
    int m_Runs = 0;
};

} // namespace PipkinBundle::Menu::View::Widget
