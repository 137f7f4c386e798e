/*
 * Tracks one touch from down to up and turns it into a press, with a scale spring as feedback.
 * Touch down stores the touch and raises the target scale; up, cancel and exit of that touch all
 * go through Release, and only up can go on to invoke ButtonPressed. Without a scaleable, presses
 * are still reported.
 */
#include "menu/controls/TouchAreaButton.h"

#include "framework/presentation/Touch/Touch.h"
#include "framework/presentation/Touch/TouchArea.h"

#include "engine/core/TypeOf.h"

namespace PipkinBundle::Menu::View::Controls {

void TouchAreaButton::OnTouchDown(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr& touch) {
    if (Touch) return;
    Touch = touch;
    if (auto* s = Scale()) s->SetTargetLocalScale({m_ActiveScale, m_ActiveScale});
}

void TouchAreaButton::Release() {
    Touch = nullptr;
    if (auto* s = Scale()) s->SetTargetLocalScale({1, 1});
}

void TouchAreaButton::OnTouchUp(const engine::Ref<VumoTouch::TouchArea>& area, const VumoTouch::TouchPtr& touch) {
    if (!Touch || touch != Touch) return;
    // Letting go first means that handlers of ButtonPressed find the button free to be held again
    // and its target scale back at 1.
    Release();
    if (area && area->HitTest(touch) && (touch->StayedInPlace() || m_AllowLongPress)) {
        if (auto* s = Scale()) s->SetScaleVelocity({-m_BounceStrength, -m_BounceStrength});
        ButtonPressed.Invoke();
    }
}

void TouchAreaButton::OnTouchCancelled(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr& touch) {
    if (Touch && touch == Touch) Release();
}

// Sliding off ends the hold for good: if the same finger comes back and lifts, Touch is already
// empty and OnTouchUp returns early.
void TouchAreaButton::OnTouchExit(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr& touch) {
    if (Touch && touch == Touch) Release();
}

// This steps the spring, so a ScaleableBouncer on the same scaleable would advance it a second
// time each frame.
void TouchAreaButton::Update() {
    if (auto* s = Scale()) s->UpdateScale();
}

void TouchAreaButton::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(m_Scaleable); }

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterTouchAreaButton() { engine::TypeRegistry::Register<TouchAreaButton>(); }

} // namespace PipkinBundle::Menu::View::Controls
