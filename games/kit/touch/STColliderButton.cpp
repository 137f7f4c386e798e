// STColliderButton bodies: the hit test against the button's own collider, the held touch's
// states, and the ways a free button takes a touch (a fresh press, a slide from a button of the
// same layer, or any touch over it with AllowRollover).
#include "games/kit/touch/STColliderButton.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace GamesKit::Zuduze {

// Take stores this number in a touch's HolderLayer and ProcessTouches compares it, which is how a
// finger slides between buttons. Without an object the layer is 0.
int STColliderButton::Layer() const {
    auto* go = gameObjectPtr();
    return go ? go->layer() : 0;
}

// Without a collider or camera nothing is hit: no touch can be taken, and a lifted finger ends in
// a cancel unless AllowRollout is set.
bool STColliderButton::HitTest(const engine::Vector2& screen) const {
    if (!coll || !MainCamera) return false;
    const engine::Ray ray = MainCamera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    engine::RaycastHit hit;
    return coll->Raycast(ray, hit, kRayLength);
}

// A collider or camera set beforehand is kept. Without a dispatcher no handler is registered, so
// touches arrive only through direct calls such as CaptureTouch.
void STColliderButton::Start() {
    if (!coll) coll = GetComponent<engine::Collider>();
    auto st = DedozaZazad::Instance();
    if (!MainCamera && st) MainCamera = st->MainCamera;
    if (st) {
        st->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &STColliderButton::OnTouch), Priority);
        dispatcher = st;
    }
}

void STColliderButton::OnDestroy() {
    if (dispatcher) dispatcher->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &STColliderButton::OnTouch));
    dispatcher = nullptr;
}

void STColliderButton::OnTouch(const STTouchList& touches) {
    if (enabled) ProcessTouches(touches);
}

void STColliderButton::Disable() {
    if (touch) touch->Used = false;
    touch = nullptr;
    enabled = false;
}

// The record moves to a local first, so a Mouseout listener finds IsDown false yet still receives
// the record. With nothing held the event is raised all the same, with a null touch.
void STColliderButton::ReleaseTouch() {
    STTouchRef held = std::move(touch);
    touch = nullptr;
    if (held) held->Used = false;
    OnSTColliderButtonMouseout(*this, held);
}

// Goes round OnTouch's enabled check. While a touch is already held, ProcessTouches follows that
// one and ignores t.
void STColliderButton::CaptureTouch(const STTouchRef& t) { ProcessTouches(STTouchList{t}); }

bool STColliderButton::Take(const STTouchRef& t, bool writeLayer) {
    if (!HitTest(t->Position)) return false;
    touch = t;
    t->Used = true;
    // A slide skips this, because it was matched on HolderLayer already being equal to this layer.
    if (writeLayer) t->HolderLayer = Layer();
    isInside = true;
    // Raised last, so a listener sees the button down and the touch claimed.
    OnSTColliderButtonPress(*this, t);
    return true;
}

void STColliderButton::ProcessTouches(const STTouchList& touches) {
    // Following the reference lets ReleaseAll, which passes an empty list, still end the press.
    if (touch) {
        // The held record is followed through its own reference; the list is not looked at.
        STTouchRef held = touch;
        switch (held->State) {
        case STTouchState::Hold:
            if (!AllowMouseout) break;
            if (HitTest(held->Position)) {
                if (!isInside && !OnSTColliderButtonMousein.Empty()) OnSTColliderButtonMousein(*this, held);
                else if (!OnSTColliderButtonMouseMove.Empty()) OnSTColliderButtonMouseMove(*this, held);
                isInside = true;
            } else {
                if (isInside) OnSTColliderButtonMouseout(*this, held);
                isInside = false;
            }
            break;
        case STTouchState::Release:
        case STTouchState::Cancel: {
            const bool over = AllowRollout || HitTest(held->Position);
            // Cleared before the events, so a listener sees a free button and a touch it captures
            // here is not wiped afterwards.
            touch = nullptr;
            if (over) OnSTColliderButtonRelease(*this, nullptr);
            else OnSTColliderButtonCancel(*this, nullptr);
            break;
        }
        case STTouchState::Press: break;
        }
        return;
    }
    const int layer = Layer();
    for (const auto& t : touches) {
        if (!t) continue;
        if (AllowRollover) {
            if (t->Ended()) continue;
            // Set before Take, so a Press listener can already read it.
            Rollover = t->State == STTouchState::Hold;
            if (Take(t, true)) return;
        } else if (t->State == STTouchState::Press && !t->Used) {
            Rollover = false;
            if (Take(t, true)) return;
        } else if (t->State == STTouchState::Hold && t->HolderLayer == layer) {
            // A finger sliding from another button of this layer.
            if (Take(t, false)) return;
        }
    }
}

} // namespace GamesKit::Zuduze
