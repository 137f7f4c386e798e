// The toy drag: spawn protection and appearing bounce, the touch claim, the mouse joint from the
// empty body, the shrink near the box's opening and the flight back into it, and the clean-up.
#include "games/elements_lab/physics/ToyDrag.h"

#include "games/elements_lab/base/TouchPriority.h"
#include "games/elements_lab/kit/Ease.h"

#include "games/kit/physics2d/B2DBody.h"
#include "games/kit/physics2d/B2DWorld.h"
#include "games/kit/physics2d/Box2DApi.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Zintra {

namespace {

using ToyApi = GamesKit::Box2DApi;

B2Handle ToyWorld() {
    GamesKit::B2DWorld* world = GamesKit::B2DWorld::Instance();
    return world ? world->World() : nullptr;
}

// The world a body was made in, while it still stands (null once it has gone).
B2Handle LiveWorld(B2Handle world) { return world && GamesKit::B2DWorld::IsLive(world) ? world : nullptr; }

// The toy's bounds as a finger may take it: its renderer's, grown by 1.5 (0.75 on each side).
bool ToyGrabbable(const engine::Renderer& renderer, engine::Vector3 p) {
    engine::Bounds bounds = renderer.bounds();
    bounds.extents += engine::Vector3(0.75f);
    const engine::Vector3 lo = bounds.min(), hi = bounds.max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

} // namespace

ToyDrag::ToyDrag(const ToyDrag& other)
    : engine::Component(other), SpawnCategoryBits(other.SpawnCategoryBits), SpawnMaskBits(other.SpawnMaskBits),
      IsMiniBlob(other.IsMiniBlob) {}

engine::Vector3 ToyDrag::GetPos(const STTouch& t) const { return t.ScreenPositionAtDepthOnPlane(0.0f, nullptr); }

B2Handle ToyDrag::ToyBody() const {
    auto body = GetComponent<GamesKit::B2DBody>();
    return body ? body->body : nullptr;
}

void ToyDrag::Start() {
    world_ = ToyWorld();
    if (world_) tempBody = ToyApi::CreateBody(world_, GamesKit::MakeBodyDef(B2_DYNAMIC_BODY));
    else engine::Debug::LogWarning("A toy found no physics world; it cannot be dragged");
    trans = transform();
    orgScale = trans->localScale().x;
    rend = GetComponent<engine::Renderer>();
    if (!rend) rend = GetComponentInChildren<engine::Renderer>();
    if (IsMiniBlob) {
        Register(TouchPriority::Blob);
        return;
    }
    introDone = false;
    scale = 1.0f;
    StartCoroutine(SpawnProtection());
    StartCoroutine(IntroBounce());
}

void ToyDrag::Register(int priority) {
    auto dispatcher = DedozaZazad::Instance();
    if (!dispatcher) {
        engine::Debug::LogWarning("A toy found no touch dispatcher; it cannot be dragged");
        return;
    }
    handler_ = DedozaZazad::OnTouchDelegate(this, &ToyDrag::OnTouch);
    dispatcher->AddPriorityTouchDelegate(handler_, priority);
    registered_ = true;
}

void ToyDrag::Unregister() {
    if (registered_)
        if (auto dispatcher = DedozaZazad::Instance()) dispatcher->RemovePriorityTouchDelegate(handler_);
    registered_ = false;
}

engine::Routine ToyDrag::SpawnProtection() {
    // While it leaves the box the toy collides as the spawn bits say; the bits it had come back
    // after the protection (the last shape's, when its shapes differ).
    auto shapes = GetComponentsInChildren<GamesKit::B2DShape>(true);
    int32_t category = SpawnCategoryBits, mask = SpawnMaskBits;
    for (auto& shape : shapes) {
        category = shape->catogoryBits;
        mask = shape->maskBits;
        shape->catogoryBits = SpawnCategoryBits;
        shape->maskBits = SpawnMaskBits;
        shape->groupIndex = 0;
        if (!shape->started) shape->Start();
        shape->SetFilterData(SpawnCategoryBits, SpawnMaskBits, 0);
    }
    for (int i = 0; i < kSpawnProtectionSteps; ++i) co_await engine::WaitForFixedUpdate{};
    for (auto& shape : shapes) {
        if (!shape) continue;
        shape->catogoryBits = category;
        shape->maskBits = mask;
        shape->groupIndex = 0;
        shape->SetFilterData(category, mask, 0);
    }
    co_await engine::WaitForFixedUpdate{};
    if (!returning_) Register(TouchPriority::Toys);
}

engine::Routine ToyDrag::IntroBounce() {
    float t = 0.0f;
    while (t < kIntroSeconds) {
        t += engine::Time::deltaTime();
        const float fade = std::max(0.0f, 1.0f - t / kIntroSeconds);
        trans->SetLocalScale(engine::Vector3(orgScale * (1.0f + 0.35f * std::sin(-18.0f * t) * fade)));
        co_await engine::NextFrame{};
    }
    trans->SetLocalScale(engine::Vector3(orgScale));
    introDone = true;
}

void ToyDrag::Update() {
    if (IsMiniBlob || !introDone || !trans) return;
    const float target = DestoyOnDrop && Draging ? 0.75f : 1.0f;
    scale += (target - scale) * 0.1f;
    trans->SetLocalScale(engine::Vector3(scale * orgScale));
}

void ToyDrag::OnTouch(const STTouchList& touches) {
    if (!touch) {
        if (!rend) return;
        for (const auto& record : touches) {
            STTouchRef t = LabTouch(record);
            if (!t || t->State != STTouchState::Press || t->Used) continue;
            const engine::Vector3 p = GetPos(*t);
            if (!ToyGrabbable(*rend, p)) continue;
            t->Used = true;
            Draging = true;
            touch = t;
            StartDrag(p);
            OnToyDrag.Invoke(*this);
            return;
        }
        return;
    }
    if (touch->State == STTouchState::Release) {
        touch.reset();
        OnToyStopDrag.Invoke(*this);
    }
}

void ToyDrag::FixedUpdate() {
    if (!touch) {
        Draging = false;
        StopDrag();
        return;
    }
    touch->Used = true;
    if (mouseJoint) {
        const engine::Vector3 p = GetPos(*touch);
        ToyApi::MouseJointSetTarget(mouseJoint, {p.x, p.y});
    }
}

void ToyDrag::StartDrag(engine::Vector3 pos) {
    const B2Handle world = LiveWorld(world_);
    const B2Handle body = ToyBody();
    if (!world || !body || !tempBody) {
        engine::Debug::LogWarning("A toy drag needs its physics body and world; the toy stays where it is");
        return;
    }
    if (mouseJoint && jointBody_ == body) ToyApi::DestroyJoint(world, mouseJoint);
    ToyApi::SetAwake(body, true);
    const float pull = ToyApi::GetMass(body) * 100.0f;
    B2MouseJointDef def{};
    def.bodyA = tempBody;
    def.bodyB = body;
    def.collideConnected = false;
    def.target = {pos.x, pos.y};
    def.maxForce = pull;
    def.frequencyHz = pull;
    def.dampingRatio = pull;
    mouseJoint = ToyApi::CreateMouseJoint(world, def);
    jointBody_ = body;
}

void ToyDrag::UpdateJoint() {
    const B2Handle body = ToyBody();
    if (!mouseJoint || !body || body != jointBody_) return;
    const float pull = ToyApi::GetMass(body) * 100.0f;
    ToyApi::MouseJointSetMaxForce(mouseJoint, pull);
    ToyApi::MouseJointSetFrequency(mouseJoint, pull);
    ToyApi::MouseJointSetDampingRatio(mouseJoint, pull);
}

void ToyDrag::StopDrag() {
    // Only a drag that ends sends the toy back: a toy lying at the opening (one just shot out)
    // stays out until a finger has carried it there.
    if (!mouseJoint) return;
    // A joint whose body went first (its object destroyed while dragged) went with that body.
    const B2Handle world = LiveWorld(world_);
    if (world && jointBody_ && ToyBody() == jointBody_) ToyApi::DestroyJoint(world, mouseJoint);
    mouseJoint = nullptr;
    jointBody_ = nullptr;
    const auto box = ToyBox.Lock();
    if (IsMiniBlob || !DestoyOnDrop || !box || returning_) return;
    introDone = false;
    Unregister();
    returning_ = true;
    StartCoroutine(OutroSeq(box->OpeningPosition()));
}

engine::Routine ToyDrag::OutroSeq(engine::Vector3 target) {
    auto bodies = GetComponentsInChildren<GamesKit::B2DBody>(true);
    for (auto& body : bodies) body->SetBodyActive(false);
    co_await engine::WaitForFixedUpdate{};
    for (auto& body : bodies)
        if (auto box = ToyBox.Lock(); body && body->body && box) box->ReleaseStickyJoints(body->body);
    co_await engine::WaitForFixedUpdate{};
    for (auto& shape : GetComponentsInChildren<GamesKit::B2DShape>(true)) engine::Object::Destroy(shape);
    for (auto& body : bodies)
        if (body) engine::Object::Destroy(body);
    if (const B2Handle world = LiveWorld(world_); world && tempBody) ToyApi::DestroyBody(world, tempBody);
    tempBody = nullptr;
    co_await engine::WaitForFixedUpdate{};

    const engine::Vector3 start = trans->position();
    const float s = trans->localScale().x;
    float t = 0.0f;
    while (t < kOutroSeconds) {
        t = std::min(t + engine::Time::deltaTime(), kOutroSeconds);
        const float b = Ease::QuadEaseIn(t, 0.0f, 1.0f, kOutroSeconds);
        engine::Vector3 p = start + (target - start) * b;
        p.z = 0.0f;
        trans->SetPosition(p);
        trans->SetLocalScale(engine::Vector3((s + b * (0.2f - s)) * orgScale));
        co_await engine::NextFrame{};
    }
    if (auto box = ToyBox.Lock()) box->RemoveToy(*this);
    engine::Object::Destroy(gameObject());
}

void ToyDrag::OnDestroy() {
    Unregister();
    const B2Handle world = LiveWorld(world_);
    // The empty body takes its joint along; a joint on a body that went first went with it.
    if (world && tempBody) ToyApi::DestroyBody(world, tempBody);
    tempBody = nullptr;
    mouseJoint = nullptr;
    jointBody_ = nullptr;
    touch.reset();
    // The box it came from holds its toys: the toy lets go of the box, its template and parts.
    rend = nullptr;
    trans = nullptr;
    ToyBox = {};
    ToyPrefab = nullptr;
}

void RegisterToyDrag() { engine::TypeRegistry::Register<ToyDrag>(); }

} // namespace Zintra
