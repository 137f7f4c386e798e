// The hardware keys and the interface button base (see the header).
#include "games/cooking/scenes/Buttons.h"

#include "games/cooking/kit/Cameras.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace Brasko {

void HardwareButtons::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) OnHardwareButtonClick.Invoke(HardwareButton::Back);
}

bool TouchOver(const STTouch& touch, const engine::Camera* camera, const engine::Collider* collider, float distance) {
    // A missing camera or a disabled collider counts as a miss. StartMenuTest::SetPlatesTouchable
    // relies on this: switching a plate's collider off makes the plate deaf to touches.
    if (!camera || !collider || !collider->enabled()) return false;
    const engine::Ray ray = camera->ScreenPointToRay({touch.Position.x, touch.Position.y, 0.0f});
    engine::RaycastHit hit;
    return collider->Raycast(ray, hit, distance);
}

engine::Camera* GUIButton::TouchCamera() const {
    if (auto gui = GuiCamera::Instance(); gui && gui->Cam) return gui->Cam.get();
    if (auto manager = DedozaZazad::Instance(); manager && manager->MainCamera) return manager->MainCamera.get();
    return nullptr;
}

void GUIButton::Start() {
    if (!col) col = GetComponent<engine::Collider>();
    if (auto manager = DedozaZazad::Instance()) {
        manager->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &GUIButton::OnTouch), TouchPriority::GUI);
        // Kept as a weak reference so that OnDestroy unregisters from the same manager, and does
        // nothing if that one has already gone.
        m_Manager = manager;
    }
}

void GUIButton::OnDestroy() {
    if (auto manager = m_Manager.Lock())
        manager->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &GUIButton::OnTouch));
}

void GUIButton::OnTouch(const STTouchList& touches) {
    // While locked, neither a new press nor the release of a held touch is processed.
    if (LockTouch) return;
    if (!touch) {
        for (const auto& t : touches) {
            if (!t || t->Used || t->State != STTouchState::Press || !TouchFilter(*t)) continue;
            // Marking the touch used stops other listeners that check the flag, such as another
            // GUIButton, from claiming the same press.
            t->Used = true;
            touch = t;
            if (auto* camera = TouchCamera()) orgTouchPos = t->ScreenPositionAtDepth(*camera, 0.0f);
            return;
        }
        return;
    }
    if (touch->State == STTouchState::Release) {
        // The hit test needs the touch, so it comes before the reset. The touch is let go before
        // OnRelease runs, so the handler already sees the button as free. A release outside
        // without AllowDragOut still frees the touch but is no tap.
        const bool over = AllowDragOut || TouchFilter(*touch);
        touch = nullptr;
        if (over) OnRelease();
    }
}

void TouchStealer::Start() {
    if (!col) col = GetComponent<engine::Collider>();
    if (auto manager = DedozaZazad::Instance()) {
        manager->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &TouchStealer::OnTouch), TouchPriority::FOOD + 1);
        m_Manager = manager;
    }
}

void TouchStealer::OnDestroy() {
    if (auto manager = m_Manager.Lock())
        manager->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &TouchStealer::OnTouch));
}

void TouchStealer::OnTouch(const STTouchList& touches) {
    auto manager = m_Manager.Lock();
    if (!manager) return;
    // Nothing is held here: a touch is marked only in its Press state, and one that is already
    // used is simply marked again.
    for (const auto& t : touches)
        if (t && t->State == STTouchState::Press && TouchOver(*t, manager->MainCamera.get(), col.get())) t->Used = true;
}

} // namespace Brasko
