// The toy drag: touch claim, temporary anchor body and mouse joint, and clean-up.
#include "games/elements_lab/physics/ToyDrag.h"

#include "games/elements_lab/base/TouchPriority.h"

#include "games/kit/physics2d/B2DBody.h"
#include "games/kit/physics2d/B2DWorld.h"
#include "games/kit/physics2d/Box2DApi.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Renderer.h"

namespace Zintra {

namespace {

B2Handle ToyWorld() {
    GamesKit::B2DWorld* world = GamesKit::B2DWorld::Instance();
    return world ? world->World() : nullptr;
}

} // namespace

ToyDrag::ToyDrag(const ToyDrag& other)
    : engine::Component(other), MaxForce(other.MaxForce), Frequency(other.Frequency), DampingRatio(other.DampingRatio) {
}

void ToyDrag::Start() {
    auto dispatcher = DedozaZazad::Instance();
    if (!dispatcher) {
        engine::Debug::LogWarning("A toy drag found no touch dispatcher; the toy cannot be dragged");
        return;
    }
    handler_ = DedozaZazad::OnTouchDelegate(this, &ToyDrag::OnTouches);
    dispatcher->AddPriorityTouchDelegate(handler_, TouchPriority::Toys);
    registered_ = true;
}

void ToyDrag::OnDestroy() {
    if (registered_)
        if (auto dispatcher = DedozaZazad::Instance()) dispatcher->RemovePriorityTouchDelegate(handler_);
    registered_ = false;
    End();
}

engine::Vector2 ToyDrag::TouchPoint(const STTouch& touch) const {
    const engine::Vector3 p = touch.ScreenPositionAtDepthOnPlane(transform()->position().z, nullptr);
    return {p.x, p.y};
}

void ToyDrag::OnTouches(const STTouchList& touches) {
    if (touch_) {
        if (touch_->Ended()) {
            End();
            OnToyStopDrag.Invoke(*this);
            return;
        }
        if (dragJoint_) {
            const engine::Vector2 p = TouchPoint(*touch_);
            GamesKit::Box2DApi::MouseJointSetTarget(dragJoint_, {p.x, p.y});
        }
        return;
    }
    for (const auto& record : touches) {
        STTouchRef touch = LabTouch(record);
        if (!touch || touch->Used || touch->State != STTouchState::Press) continue;
        if (Begin(touch)) {
            OnToyDrag.Invoke(*this);
            return;
        }
    }
}

bool ToyDrag::Begin(const STTouchRef& touch) {
    auto renderer = GetComponent<engine::Renderer>();
    auto body = GetComponent<GamesKit::B2DBody>();
    const B2Handle world = ToyWorld();
    if (!renderer || !body || !world) {
        engine::Debug::LogWarning("A toy drag needs a renderer, a physics body and a world; the touch is left");
        return false;
    }
    engine::Bounds bounds = renderer->bounds();
    bounds.extents += engine::Vector3(0.75f); // enlarged by 1.5 in each direction's size
    const engine::Vector2 p = TouchPoint(*touch);
    if (p.x < bounds.min().x || p.x > bounds.max().x || p.y < bounds.min().y || p.y > bounds.max().y) return false;
    body->Start();
    if (!body->body) return false;
    toyBody_ = body->body;
    B2BodyDef anchor = GamesKit::MakeBodyDef(B2_STATIC_BODY);
    anchor.position = {p.x, p.y};
    dragBody_ = GamesKit::Box2DApi::CreateBody(world, anchor);
    B2MouseJointDef def{};
    def.bodyA = dragBody_;
    def.bodyB = toyBody_;
    def.collideConnected = true;
    def.target = {p.x, p.y};
    def.maxForce = MaxForce * GamesKit::Box2DApi::GetMass(toyBody_);
    def.frequencyHz = Frequency;
    def.dampingRatio = DampingRatio;
    GamesKit::Box2DApi::SetAwake(toyBody_, true);
    dragJoint_ = GamesKit::Box2DApi::CreateMouseJoint(world, def);
    touch->Used = true;
    touch_ = touch;
    return true;
}

void ToyDrag::End() {
    // The anchor takes its joint along. The joint is never destroyed by itself: the toy's body may
    // have gone first (its object destroyed while dragged), and with it the joint.
    const B2Handle world = ToyWorld();
    if (world && dragBody_) GamesKit::Box2DApi::DestroyBody(world, dragBody_);
    dragJoint_ = nullptr;
    dragBody_ = nullptr;
    toyBody_ = nullptr;
    touch_.reset();
}

void RegisterToyDrag() { engine::TypeRegistry::Register<ToyDrag>(); }

} // namespace Zintra
