#include "menu/widget/MenuModuleButton.h"

#include "framework/presentation/Touch/Touch.h"

#include "engine/core/Time.h"
#include "engine/core/TypeOf.h"

namespace PipkinBundle::Menu::View::Widget {

void MenuModuleButton::OnTouchDown(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr& touch) {
    if (Touch || !IsEnabled()) return;
    Touch = touch;
    InterruptLongPress();
    m_WaitRun = ++m_Runs;
    StartCoroutine(WaitForLongPress(m_WaitRun));
}

engine::Routine MenuModuleButton::WaitForLongPress(int run) {
    float elapsed = 0;
    for (;;) {
        co_await engine::NextFrame();
        if (m_WaitRun != run) co_return;
        elapsed += engine::Time::deltaTime();
        if (elapsed >= m_LongPressTime) break;
    }
    m_WaitRun = 0;
    // The touch is still followed: a long press that is answered (the download's cancel overlay)
    // takes the touch input, which cancels the touch; one that is not leaves the release to count.
    OnLongPressed.Invoke(this);
}

void MenuModuleButton::InterruptLongPress() { m_WaitRun = 0; }

void MenuModuleButton::DisableInteractions() {
    InterruptLongPress();
    SetEnabled(false);
}

void MenuModuleButton::OnTouchExit(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr& touch) {
    if (Touch && touch == Touch) InterruptLongPress();
}

void MenuModuleButton::OnTouchUp(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr& touch) {
    if (!Touch || touch != Touch) return;
    InterruptLongPress();
    Touch = nullptr;
    if (touch->StayedInPlace()) OnPressed.Invoke(this);
}

void MenuModuleButton::OnTouchCancelled(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr& touch) {
    if (!Touch || touch != Touch) return;
    InterruptLongPress();
    Touch = nullptr;
}

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterMenuModuleButton() { engine::TypeRegistry::Register<MenuModuleButton>(); }

} // namespace PipkinBundle::Menu::View::Widget
