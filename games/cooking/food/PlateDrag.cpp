// A plate's drag (see the header).
#include "games/cooking/food/PlateDrag.h"

#include "games/cooking/food/DragJoint.h"
#include "games/cooking/food/FoodToolContext.h"
#include "games/cooking/kit/TouchManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

#include <cmath>

namespace Brasko {

using NativeBox2D::B2D;

// Drags a plate by one finger through a Box2D mouse joint. A finger comes in through OnTouch,
// which claims a fresh press, or through TakeTouch, which hands one over from code; both store it
// in touch and lead to CreateJoint. From then on FixedUpdate moves the joint's target to
// FingerPoint, the finger projected at the tool's ground depth with z flattened, until Release
// clears joint and touch. CreateJoint needs a body, a world and a touch, so a finger taken before
// Start waits in watingTouch.
engine::Vector3 PlateDrag::FingerPoint() const {
    const FoodToolSettings* tool = FoodToolContext::Tool();
    engine::Vector3 p =
        touch ? touch->ScreenPositionAtDepthOnPlane(tool ? tool->GroundDepth : 0.0f) : engine::Vector3(0.0f);
    p.z = 0.0f;
    return p;
}

void PlateDrag::Start() {
    if (started_) return;
    started_ = true;
    if (!body) body = GetComponent<B2DBody>();
    if (body) body->Start();
    if (!col) col = GetComponent<engine::Collider>();
    if (auto touches = DedozaZazad::Instance()) {
        touches->AddTouchDelegate({this, &PlateDrag::OnTouch}, TouchPriority::FOOD);
        registered_ = true;
    }
    if (watingTouch) {
        watingTouch = false;
        CreateJoint(true);
    }
}

// touch is set at once even before Start, so Dragging() already answers true while the joint is
// still to come.
void PlateDrag::TakeTouch(const STTouchRef& t) {
    if (!t) return;
    touch = t;
    if (started_) CreateJoint(true);
    else watingTouch = true;
}

bool PlateDrag::TouchFilter(const GamesKit::Zuduze::STTouch& t) const {
    if (!col) return false;
    engine::RaycastHit hit;
    return col->Raycast(t.ToRay(), hit, 1000.0f);
}

void PlateDrag::OnTouch(const GamesKit::Zuduze::STTouchList& touches) {
    if (!isActiveAndEnabled()) return;
    // While a finger is held, other presses are ignored and only this finger's end is watched.
    if (touch) {
        if (touch->Ended()) Release();
        return;
    }
    for (const auto& t : touches) {
        if (!t || t->State != GamesKit::Zuduze::STTouchState::Press || t->Used || !TouchFilter(*t)) continue;
        // Used tells the next reader of the touch that it is taken; two overlapping plates would
        // otherwise both grab it.
        t->Used = true;
        touch = t;
        CreateJoint(false);
        return;
    }
}

void PlateDrag::CreateJoint(bool connectToCenter) {
    B2Handle b = body ? body->body : nullptr;
    B2DWorld* w = B2DWorld::Instance();
    world_ = w ? w->World() : nullptr;
    if (!b || !world_ || !touch) return;
    DestroyJoint();
    B2Vec2 at{};
    B2D::GetPosition(b, &at);
    engine::Vector2 target(at.x, at.y);
    if (!connectToCenter) target = engine::Vector2(FingerPoint());
    jointPtr = CreateDragJoint(world_, b, {target.x, target.y}, mouseBody_);
}

void PlateDrag::DestroyJoint() {
    // The anchor takes its joint along; a world already gone is never touched.
    DestroyDragJoint(world_, mouseBody_, jointPtr);
}

// Runs with nothing held too: Disable, OnDisable and OnDestroy may follow one another.
void PlateDrag::Release() {
    DestroyJoint();
    touch = nullptr;
    if (B2Handle b = body ? body->body : nullptr; b && world_ && B2DWorld::IsLive(world_))
        B2D::SetGravityScale(b, 1.0f);
}

void PlateDrag::FixedUpdate() {
    if (!touch || !jointPtr) return;
    B2Handle b = body ? body->body : nullptr;
    if (!b || !world_ || !B2DWorld::IsLive(world_)) {
        // The plate's body or its world went under the finger: let go.
        mouseBody_ = nullptr;
        jointPtr = nullptr;
        touch = nullptr;
        return;
    }
    const engine::Vector3 p = FingerPoint();
    // A non-finite point is dropped and the joint keeps its last target.
    if (std::isfinite(p.x) && std::isfinite(p.y)) B2D::MouseJointSetTarget(jointPtr, {p.x, p.y});
    // At an angle of 0.3 this sets -3, so the turn slows as the plate nears upright.
    B2D::SetAngularVelocity(b, -10.0f * B2D::GetAngle(b));
}

void PlateDrag::Disable() {
    Release();
    SetEnabled(false);
}

void PlateDrag::OnDisable() { Release(); }

void PlateDrag::OnDestroy() {
    if (registered_)
        if (auto touches = DedozaZazad::Instance()) touches->RemoveTouchDelegate({this, &PlateDrag::OnTouch});
    registered_ = false;
    Release();
}

} // namespace Brasko
