// The interface input: fingers to press, drag and click messages on the receiver layers' colliders.
#include "games/kit/sprite_ui/UICamera.h"
#include "games/kit/sprite_ui/InterfaceStatics.h"

#include "engine/core/MessageTable.h"
#include "engine/input/Input.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

#include <limits>
#include <vector>

namespace GamesKit {
namespace {

// Turns touches and the mouse into messages for the object under the finger. Update feeds each
// event to ProcessTouch, which remembers in m_Pressed the object a finger came down on and sends
// the later drag, release and click there. The last touch position is shared by all instances of
// the component.
engine::Vector2 s_LastTouchPosition{0};
// The constant exists for its initializer, which registers the reset during static initialization.
const bool s_LastTouchReset = engine::ProcessState::Register(
    kInterfaceStaticsScope, engine::ProcessState::Stage::Services, "GamesKit.UICamera.lastTouchPosition",
    [] { s_LastTouchPosition = engine::Vector2(0); });

void SendUIMessage(const engine::Ref<engine::GameObject>& target, const char* name, const std::any& value = {}) {
    if (target) engine::SendMessage(*target, name, value, engine::SendMessageOptions::DontRequireReceiver);
}

} // namespace

engine::Vector2 UICamera::lastTouchPosition() { return s_LastTouchPosition; }

void UICamera::SetUseTouch(bool use) {
    if (m_UseTouch && !use) ReleaseAll();
    m_UseTouch = use;
}

void UICamera::SetUseMouse(bool use) {
    // Canceled sends a held object its "OnPress" false without an "OnClick". This must run while
    // m_MouseLast still tells where the mouse was.
    if (m_UseMouse && !use) ProcessTouch(-1, engine::TouchPhase::Canceled, m_MouseLast, engine::Vector2(0));
    m_UseMouse = use;
}

engine::Ref<engine::GameObject> UICamera::pressedObject(int finger) const {
    auto it = m_Pressed.find(finger);
    // An object destroyed while held gives null, the same as a finger that holds nothing.
    return it == m_Pressed.end() ? engine::Ref<engine::GameObject>() : it->second.Lock();
}

engine::Ref<engine::GameObject> UICamera::Raycast(engine::Vector2 screen) const {
    auto camera = GetComponent<engine::Camera>();
    if (!camera) return {};
    // Brings the colliders up to date with moved transforms, so the ray meets objects where they
    // stand now.
    engine::Physics::SyncTransforms();
    engine::RaycastHit hit;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(screen.x, screen.y, 0.0f));
    if (!engine::Physics::Raycast(ray, hit, m_Range, m_Mask) || !hit.collider()) return {};
    return hit.collider()->gameObject();
}

void UICamera::ProcessTouch(int finger, engine::TouchPhase phase, engine::Vector2 position, engine::Vector2 delta) {
    using engine::TouchPhase;
    // Set before any message goes out, because handlers such as UIDraggablePanel::OnPress read the
    // position from here.
    s_LastTouchPosition = position;
    switch (phase) {
    case TouchPhase::Began: {
        auto hit = Raycast(position);
        // A finger that comes down on nothing drops its old entry, so its later moves reach no
        // earlier object.
        if (hit) m_Pressed[finger] = hit;
        else m_Pressed.erase(finger);
        SendUIMessage(hit, "OnPress", true);
        break;
    }
    case TouchPhase::Moved:
        // The drag goes to the object first pressed, even after the finger has slid off it.
        if (delta != engine::Vector2(0)) SendUIMessage(pressedObject(finger), "OnDrag", delta);
        break;
    case TouchPhase::Stationary: break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled: {
        auto pressed = pressedObject(finger);
        // Erased before the messages, so a handler that disables this component does not cause a
        // second "OnPress" false through ReleaseAll.
        m_Pressed.erase(finger);
        if (!pressed) break;
        SendUIMessage(pressed, "OnPress", false);
        // The ray is cast after the release message, so it sees whatever that handler moved or
        // hid.
        if (phase == TouchPhase::Ended && Raycast(position) == pressed) SendUIMessage(pressed, "OnClick");
        break;
    }
    }
}

void UICamera::Update() {
    if (m_UseTouch) {
        for (const engine::Touch& t : engine::Input::touches())
            ProcessTouch(t.fingerId(), t.phase(), t.position(), t.deltaPosition());
    }
    if (m_UseMouse && engine::Input::mousePresent()) {
        const engine::Vector3 m = engine::Input::mousePosition();
        const engine::Vector2 now(m.x, m.y);
        if (engine::Input::GetMouseButtonDown(0)) ProcessTouch(-1, engine::TouchPhase::Began, now, engine::Vector2(0));
        else if (engine::Input::GetMouseButtonUp(0))
            ProcessTouch(-1, engine::TouchPhase::Ended, now, engine::Vector2(0));
        else if (engine::Input::GetMouseButton(0) && now != m_MouseLast)
            ProcessTouch(-1, engine::TouchPhase::Moved, now, now - m_MouseLast);
        // Kept up to date with no button held as well, so the first drag after a press measures
        // from the press: (100, 50) to (104, 50) gives (4, 0).
        m_MouseLast = now;
    }
    // Fingers and the mouse wake the frame loop themselves: the input needs no frame of its own.
    SetUpdatesIdleUntil(std::numeric_limits<double>::infinity());
}

void UICamera::OnDisable() { ReleaseAll(); }

void UICamera::ReleaseAll() {
    // Handlers may press or release again while the messages go out; looping over a copy keeps the
    // iteration valid.
    auto pressed = m_Pressed;
    m_Pressed.clear();
    for (auto& entry : pressed) SendUIMessage(entry.second.Lock(), "OnPress", false);
}

} // namespace GamesKit
