// The button's events, its after-frame state turn, the back key and the selected icon's sway.
#include "games/nature/gui/Button.h"

#include "games/nature/gui/ButtonView.h"
#include "games/nature/gui/GuiController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>

namespace Feldra::Runtime::Gui {

// Turns the collider button's touch events into a state that holds for a frame, and passes
// releases and the back key to keyed listeners. Wire connects the events once; the handlers set
// state and mostly the touch, and SettleState moves passing states on in LateUpdate, after Update
// has had a chance to read them. BaseUpdate handles the back key and then the selected icon's
// sway, which works from the pose Start remembered.
const char* ToString(ButtonState state) {
    switch (state) {
    case ButtonState::PRESSED: return "PRESSED";
    case ButtonState::NORMAL: return "NORMAL";
    case ButtonState::RELEASED: return "RELEASED";
    case ButtonState::DOWN: return "DOWN";
    case ButtonState::MOUSEOUT: return "MOUSEOUT";
    case ButtonState::MOUSEENTER: return "MOUSEENTER";
    case ButtonState::MOUSEMOVE: return "MOUSEMOVE";
    }
    // Reached when an integer outside the enum was cast to ButtonState.
    return "?";
}

// GoogleTest finds this overload by its name and prints the state's name in failure messages.
void PrintTo(ButtonState state, std::ostream* os) { *os << ToString(state); }

// Called from several entry points, so Enable or CaptureTouch may come before Start. The flag is
// set only once a collider button is found; until then each call tries again, and afterwards the
// handlers are not added twice.
void Button::Wire() {
    if (m_Wired) return;
    if (!TouchButton) TouchButton = GetComponent<External::Zuduze::STColliderButton>();
    if (!TouchButton) return;
    m_Wired = true;
    if (auto* gui = GuiController::Instance().get(); gui && gui->GuiCamera) TouchButton->MainCamera = gui->GuiCamera;
    using Collider = External::Zuduze::STColliderButton;
    TouchButton->OnSTColliderButtonRelease += [this](Collider&, const TouchRef& t) { OnTouchRelease(t); };
    TouchButton->OnSTColliderButtonCancel += [this](Collider&, const TouchRef& t) { OnTouchCancel(t); };
    TouchButton->OnSTColliderButtonPress += [this](Collider&, const TouchRef& t) { OnTouchPress(t); };
    TouchButton->OnSTColliderButtonMouseout += [this](Collider&, const TouchRef& t) { OnTouchLeave(t); };
    if (WiresEnterAndMove()) {
        TouchButton->OnSTColliderButtonMousein += [this](Collider&, const TouchRef& t) { OnTouchEnter(t); };
        TouchButton->OnSTColliderButtonMouseMove += [this](Collider&, const TouchRef& t) { OnTouchMove(t); };
    }
}

void Button::Start() {
    Wire();
    trans = transform();
    // Remembered once: a second Start could otherwise take a swayed or raised pose for the
    // original.
    if (SelectedTarget && !m_TargetRemembered) {
        m_TargetRemembered = true;
        originalRotation = SelectedTarget->localRotation();
        originalPosition = SelectedTarget->localPosition();
        pressedPosition = originalPosition;
        pressedPosition.y *= 1.1f;
    }
}

void Button::Enable() {
    Wire();
    if (TouchButton) TouchButton->Enable();
}

void Button::Disable() {
    Wire();
    if (TouchButton) TouchButton->Disable();
}

bool Button::TouchEnabled() const { return TouchButton && TouchButton->IsEnabled(); }

void Button::CaptureTouch(const TouchRef& t) {
    Wire();
    if (t && TouchButton) TouchButton->CaptureTouch(t);
}

// The flag waits until SettleState meets a MOUSEOUT, which it then turns into RELEASED instead of
// PRESSED.
void Button::ReleaseTouch() {
    releaseTouch = true;
    if (TouchButton) TouchButton->ReleaseTouch();
}

void Button::OnTouchRelease(const TouchRef& t) {
    state = ButtonState::RELEASED;
    // A listener may take itself (or another) away while the list runs: run a copy.
    auto actions = OnReleaseActions;
    for (auto& [key, action] : actions)
        if (action) action(this, t);
}

// Unlike a release, a cancel runs no release actions.
void Button::OnTouchCancel(const TouchRef&) { state = ButtonState::NORMAL; }

void Button::OnTouchPress(const TouchRef& t) {
    touch = t;
    state = ButtonState::DOWN;
}

void Button::OnTouchLeave(const TouchRef& t) {
    touch = t;
    state = ButtonState::MOUSEOUT;
}

void Button::OnTouchEnter(const TouchRef& t) {
    if (!WiresEnterAndMove()) return;
    touch = t;
    state = ButtonState::MOUSEENTER;
}

void Button::OnTouchMove(const TouchRef& t) {
    if (!WiresEnterAndMove()) return;
    touch = t;
}

// One action per key. Adding under a used key drops the old action and puts the new one last in
// the calling order.
void Button::AddBack(int key, BackCheck action) {
    RemoveBack(key);
    OnDoBack.emplace_back(key, std::move(action));
}

void Button::RemoveBack(int key) {
    std::erase_if(OnDoBack, [key](const auto& entry) { return entry.first == key; });
}

void Button::AddRelease(int key, ReleaseAction action) {
    RemoveRelease(key);
    OnReleaseActions.emplace_back(key, std::move(action));
}

void Button::RemoveRelease(int key) {
    std::erase_if(OnReleaseActions, [key](const auto& entry) { return entry.first == key; });
}

void Button::Update() { BaseUpdate(); }

void Button::BaseUpdate() {
    if (TouchEnabled() && !OnDoBack.empty() && engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        // Runs a copy, so an action may call AddBack or RemoveBack without disturbing the loop.
        auto actions = OnDoBack;
        for (auto& [key, action] : actions)
            if (action) action();
    }
    AnimateSelectedTarget(engine::Time::deltaTime(), view == nullptr || view->FinishedAnimating());
}

void Button::AnimateSelectedTarget(float deltaTime, bool viewFinished) {
    if (!animateSelectedTarget || !SelectedTarget) return;
    constexpr float kPi = std::numbers::pi_v<float>;
    float target;
    if (Selected && TouchEnabled() && viewFinished) {
        target = rotationTime + deltaTime;
    } else {
        // Picks the nearest multiple of pi, where the sine is 0 and the icon stands straight: 1.0
        // gives half 0 and target 0, 2.0 gives half 1 and target pi, 5.0 gives half 3 and target 2
        // pi.
        const int half = static_cast<int>(rotationTime / (kPi / 2.0f));
        target = static_cast<float>((half + 1) / 2) * kPi;
    }
    // Limits the return to 15 radians per second; the sway itself advances 1 radian per second and
    // stays below this.
    const float maxStep = 15.0f * deltaTime;
    rotationTime += std::clamp(target - rotationTime, -maxStep, maxStep);
    rotationTime = std::fmod(rotationTime, 2.0f * kPi);
    const float degrees = std::sin(rotationTime) * 10.0f;
    SelectedTarget->SetLocalRotation(originalRotation * engine::Quat::AngleAxis(degrees, {0, 1, 0}));
    const engine::Vector3 goal = Selected ? pressedPosition : originalPosition;
    const engine::Vector3 here = SelectedTarget->localPosition();
    const engine::Vector3 delta = goal - here;
    const float dist = glm::length(delta);
    // Moves at 1 unit per second: 0.2 away with frames of 0.02 takes about ten frames. The last
    // step snaps to the goal, and a distance of 0 never reaches the division.
    SelectedTarget->SetLocalPosition(dist <= deltaTime || dist <= 0.0f ? goal : here + delta * (deltaTime / dist));
}

void Button::LateUpdate() { SettleState(); }

// DOWN becomes PRESSED and RELEASED becomes NORMAL after one pass. A RELEASED set here from
// MOUSEOUT lasts until the next pass and does not run the release actions, which belong to
// OnTouchRelease.
void Button::SettleState() {
    switch (state) {
    case ButtonState::RELEASED: state = ButtonState::NORMAL; break;
    case ButtonState::DOWN:
    case ButtonState::MOUSEENTER:
    case ButtonState::MOUSEMOVE: state = ButtonState::PRESSED; break;
    case ButtonState::MOUSEOUT:
        if (releaseTouch) {
            state = ButtonState::RELEASED;
            releaseTouch = false;
        } else {
            state = ButtonState::PRESSED;
        }
        break;
    case ButtonState::PRESSED:
    case ButtonState::NORMAL: break;
    }
}

} // namespace Feldra::Runtime::Gui
