// The button visual's slides, dip, lift and squash (see the header).
#include "games/nature/gui/ButtonView.h"

#include "games/nature/gui/Button.h"
#include "games/nature/gui/GuiController.h"

#include "framework/core/Easing/Back.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Feldra::Runtime::Gui {

// The bar reaches its buttons' views through the buttons: register as soon as the view wakes.
void ButtonView::Awake() { SetUp(); }

// Repeats the call made in Awake; the guard in SetUp lets the first one through and turns the rest
// into no-ops.
void ButtonView::Start() { SetUp(); }

// Reads the authored local position and scale once and derives every resting place from them. Show
// and Hide also call it, so a bar may slide a button before its Start has run.
void ButtonView::SetUp() {
    if (m_SetUp) return;
    // Set before the transform is checked, so the set-up is tried a single time. A second pass
    // would take a moved position as the authored one and multiply PressedScale again.
    m_SetUp = true;
    trans = transform();
    if (!trans) return;
    if (auto parent = trans->parent()) {
        // The parent itself is asked first, then its children with inactive ones included; the
        // button gets a plain pointer back to this view.
        auto found = parent->GetComponent<Button>();
        if (!found) found = parent->GetComponentInChildren<Button>(true);
        if (found) {
            button = found.get();
            button->view = this;
        }
    }
    const engine::Vector3 L = trans->localPosition();
    const float s = trans->localScale().y;
    const engine::Vector3 up = engine::Vec3::up;
    // Show and hide distances follow the visual's own y scale, the press and selection
    // displacements do not. With L.y = 0, scale 0.5 and the defaults, normal is 0, hidden -0.5,
    // pressed -0.1 and selected 0.1.
    normalPosition = L + up * ShowPosition * s;
    hidePosition = L - up * HidePosition * s;
    pressedPosition = normalPosition + up * PressedDisplacement;
    selectedPosition = normalPosition + up * SelectedDisplacement;
    normalScale = trans->localScale().x;
    // Turns PressedScale from a factor into an absolute local scale: 0.9 on a visual scaled 0.5
    // becomes 0.45.
    PressedScale = normalScale * PressedScale;
    pressedLerp = 0.0f;
    targetPosition = L;
    originalPosition = L;
    // Marks the move as already over, so the first Step has no leftover motion to play.
    m_MoveElapsed = animationDuration;
}

engine::Vector3 ButtonView::RestPosition() const {
    return button && button->Selected ? selectedPosition : normalPosition;
}

void ButtonView::Show(float duration) {
    SetUp();
    if (!trans) return;
    // Jumps to the hidden place first, wherever the visual stood, while Hide starts from the
    // current position.
    trans->SetLocalPosition(hidePosition);
    originalPosition = hidePosition;
    targetPosition = RestPosition();
    animationTime = 0.0f;
    animationDuration = duration;
    auto* gui = GuiController::Instance().get();
    // Points into the controller's own curve, so it is good only while the controller lives;
    // without a controller the slide is linear.
    currentCurve = gui ? &gui->buttonIntroCurve : nullptr;
    introOutroFlag = true;
}

void ButtonView::Hide(float duration) {
    SetUp();
    if (!trans) return;
    originalPosition = trans->localPosition();
    targetPosition = hidePosition;
    animationTime = 0.0f;
    animationDuration = duration;
    auto* gui = GuiController::Instance().get();
    currentCurve = gui ? &gui->buttonOutroCurve : nullptr;
    introOutroFlag = true;
}

bool ButtonView::FinishedAnimating() const {
    if (!trans) return !pressed && !released;
    const engine::Vector3 d = trans->localPosition() - targetPosition;
    // The limit is a squared distance, so it means 0.00001 units. The flags count too: a dip
    // waiting for its release is not finished even when the visual stands still.
    return glm::dot(d, d) < 1e-10f && !pressed && !released;
}

void ButtonView::MoveTo(const engine::Vector3& target, float duration) {
    // Starting from the current place lets a move that interrupts another go on without a jump.
    originalPosition = trans->localPosition();
    targetPosition = target;
    animationDuration = duration;
    m_MoveElapsed = 0.0f;
}

void ButtonView::Update() { Step(engine::Time::deltaTime()); }

void ButtonView::Step(float deltaTime) {
    if (IgnoreAnimations || !trans) return;
    // A slide owns the visual: presses, selection and squash are not looked at until it has ended.
    if (introOutroFlag) {
        animationTime += deltaTime;
        const float d = std::max(animationDuration, 1e-4f);
        const float f = std::min(animationTime / d, 1.0f);
        const float curve = currentCurve ? currentCurve->Evaluate(f) : f;
        trans->SetLocalPosition(originalPosition + (targetPosition - originalPosition) * curve);
        if (animationTime >= animationDuration) {
            introOutroFlag = false;
            pressed = false;
            // With both ends equal, later frames land on the target whatever progress they
            // compute, even after a slide of zero duration or a curve that does not end at 1.
            originalPosition = targetPosition;
            m_MoveElapsed = animationDuration;
        }
        return;
    }
    // A hidden visual ignores its button until Show gives it another target.
    if (targetPosition == hidePosition) return;
    if (button) {
        const ButtonState state = button->state;
        if (state == ButtonState::RELEASED) released = true;
        // The dip runs its full 0.1 s even for a quicker tap, because pressed stays set until both
        // the release and the end of the dip have come. A release after 0.05 s is remembered in
        // released, and the way back starts on the frame after pressed clears.
        if (state == ButtonState::DOWN && !pressed) {
            MoveTo(pressedPosition, 0.1f);
            pressed = true;
            released = false;
        } else if (!pressed) {
            const engine::Vector3 rest = RestPosition();
            if (released) {
                MoveTo(rest, 0.75f * PressedAnimationDuration);
                released = false;
            } else if (state != ButtonState::PRESSED && rest != targetPosition) {
                // Selection changed without a press: up in 0.1 s, down in 0.3 s. While the button
                // is held the change waits.
                MoveTo(rest, button->Selected ? 0.1f : 0.3f);
            }
        }
    }
    m_MoveElapsed += deltaTime;
    const float d = std::max(animationDuration, 0.01f);
    const float progress = VumoEasing::Back::EaseOut(0.0f, 1.0f, std::min(m_MoveElapsed, animationDuration) / d);
    if (pressed && released && m_MoveElapsed >= animationDuration) pressed = false;
    trans->SetLocalPosition(originalPosition + (targetPosition - originalPosition) * progress);

    const bool held = button && button->state == ButtonState::PRESSED;
    // Goes from 0 to 1 in 0.05 s, about three frames at 60 per second, and back at the same speed.
    pressedLerp = engine::Mathf::MoveTowards(pressedLerp, held ? 1.0f : 0.0f, 20.0f * deltaTime);
    const float scale = normalScale + (PressedScale - normalScale) * VumoEasing::Back::EaseOut(0.0f, 1.0f, pressedLerp);
    // All three axes take the scale read from x, so a visual authored with uneven scale becomes
    // even here.
    trans->SetLocalScale({scale, scale, scale});
}

} // namespace Feldra::Runtime::Gui
