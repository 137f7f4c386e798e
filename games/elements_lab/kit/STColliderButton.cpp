// The lab's collider button: the hit test against its own collider and the press and release walk.
#include "games/elements_lab/kit/STColliderButton.h"

#include "games/elements_lab/kit/DedozaZazad.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace Zintra {

using GamesKit::Zuduze::STTouchState;

// Turns the dispatcher's touch lists into one press followed by one release or cancel, with
// `touch` as the state: null means up, set means held. Start finds the collider, dispatcher and
// camera and subscribes OnTouch. OnTouch then casts through HitTest both to take a touch and to
// judge its end, and OnDestroy undoes the subscription. Without a collider or a camera HitTest
// reports a miss, so such a button takes no press.
bool STColliderButton::HitTest(const engine::Vector2& screen) const {
    if (!coll || !MainCamera) return false;
    const engine::Ray ray = MainCamera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    engine::RaycastHit hit;
    return coll->Raycast(ray, hit, kRayLength);
}

void STColliderButton::Start() {
    if (!coll) coll = GetComponent<engine::Collider>();
    auto st = DedozaZazad::Instance();
    if (!st) return;
    if (!MainCamera) MainCamera = st->MainCamera;
    if (UsePrioity)
        st->AddPriorityTouchDelegate(DedozaZazad::OnTouchDelegate(this, &STColliderButton::OnTouch), Prioity);
    else st->OnTouch.Add(this, &STColliderButton::OnTouch);
    // Kept so that OnDestroy unsubscribes from this same dispatcher instead of asking for the
    // instance again.
    dispatcher = st;
    registered = true;
}

void STColliderButton::OnDestroy() {
    if (registered && dispatcher) {
        // UsePrioity must still hold the value it had in Start, since it picks the list to remove
        // from.
        if (UsePrioity)
            dispatcher->RemovePriorityTouchDelegate(DedozaZazad::OnTouchDelegate(this, &STColliderButton::OnTouch));
        else dispatcher->OnTouch.Remove(this, &STColliderButton::OnTouch);
    }
    registered = false;
    dispatcher = nullptr;
    touch = nullptr;
}

void STColliderButton::OnTouch(const STTouchList& touches) {
    if (!enabled()) return;
    if (touch) {
        // The held record itself is read, not the list passed in, so other touches are ignored
        // until this one ends.
        if (touch->State != STTouchState::Release && touch->State != STTouchState::Cancel) return;
        const bool over = HitTest(touch->Position) || AllowRollout;
        // Cleared before the events, so their handlers already see IsDown() as false.
        touch = nullptr;
        if (over) OnSTColliderButtonRelease(*this);
        else OnSTColliderButtonCancel(*this);
        return;
    }
    for (const auto& t : touches) {
        if (!t) continue;
        if (AllowRollover) {
            if (t->State == STTouchState::Release || t->State == STTouchState::Cancel) continue;
        } else if (t->State != STTouchState::Press || t->Used) {
            continue;
        }
        Rollover = t->State != STTouchState::Press;
        if (!HitTest(t->Position)) continue;
        touch = t;
        // Claimed only after a hit; a button without AllowRollover that sees the touch later then
        // skips it.
        if (UsePrioity) t->Used = true;
        OnSTColliderButtonPress(*this);
        return;
    }
}

} // namespace Zintra
