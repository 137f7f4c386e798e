// The food tree's scene component: set-up, floating, eating, falling, shrinking, smoke, drawing.
#include "games/cooking/food/FoodGameObject.h"

#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodToolContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace Brasko {

using NativeBox2D::B2D;

namespace {

// Runs one food object in the scene: it ties the piece tree in Instance to a physics body and
// settles whether the body or a scripted pose places the food. Init has to supply the tree before
// Update and Render do anything. Update then moves physicsFactor and the float pose, FixedUpdate
// blends float pose and body pose by that factor, and RenderMatrix adds the visual scale.
// Floating, eating, falling and shrinking are flags that other methods raise and Update acts on;
// falling and eating end by handing the object to the controller for destruction.
float Unit01(float v) { return engine::Mathf::Clamp01(v); }

// An angle brought into -180..180.
float Wrap180(float degrees) {
    // A broken angle becomes no turn at all, so it cannot spread into the pose.
    if (!std::isfinite(degrees)) return 0.0f;
    // fmod keeps the sign, so one correction either way is enough: 350 becomes -10, and -190
    // becomes 170.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

engine::Routine SensorAfterTwoSteps(engine::Ref<FoodShape> shape) {
    co_await engine::WaitForFixedUpdate();
    co_await engine::WaitForFixedUpdate();
    // The shape is tested only after both waits, since the object may have gone in the meantime.
    if (shape) shape->MakeSensor();
}

engine::Routine SelectPopRoutine(FoodGameObject* self, engine::Ref<FoodController> fc) {
    float t = 0.0f;
    while (t < 0.24f) {
        co_await engine::WaitForEndOfFrame();
        // The curve is read before t advances, so it starts at 0 and stays below 1. A curve value
        // of 1 draws the food at 0.8 of its size; without a controller the size stays at 1.
        const float k = fc ? fc->FoodSelectPopScaleCurve.Evaluate(t / 0.24f) : 0.0f;
        self->renderScale = engine::Vector3(1.0f - 0.2f * k);
        t += engine::Time::deltaTime();
    }
}

} // namespace

// Only the two settings are copied. The piece tree, body and shape stay with the source, so a copy
// needs its own Init.
FoodGameObject::FoodGameObject(const FoodGameObject& other)
    : engine::Component(other), TrayShadowRenderer(other.TrayShadowRenderer), CoolDownVelocity(other.CoolDownVelocity) {
}

void FoodGameObject::Start() { SetUp(); }

void FoodGameObject::SetUp() {
    // Both Start and Init come here, in either order; the guard keeps the later call from
    // resetting the pose and startTime, from which IsAttachable counts its first second.
    if (started) return;
    started = true;
    startTime = engine::Time::time();
    body = GetComponent<FoodBody>();
    shape = GetComponent<FoodShape>();
    drag = GetComponent<FoodDragBase>();
    colBox = GetComponent<engine::BoxCollider>();
    if (!colBox) colBox = gameObject()->AddComponent<engine::BoxCollider>();
    const FoodToolSettings* tool = FoodToolContext::Tool();
    shadow = tool && tool->ToolAllowShadows ? GetComponent<FoodShadow>() : nullptr;
    const auto t = transform();
    // The float pose begins where the object stands, so a blend starting at physicsFactor 0 does
    // not jump.
    floatPos = t->position();
    floatRot = t->eulerAngles().z;
    TestRadius = 1.5f;
    renderScale = engine::Vector3(1.0f);
    zPosition = 0.0f;
}

void FoodGameObject::Init(std::shared_ptr<FoodInstance> piece, const engine::Vector3& scale, bool quickInit,
                          B2Handle newBody, bool fromKnownPosition, int layer) {
    Scale = scale;
    SetUp();
    if (!body) body = gameObject()->AddComponent<FoodBody>();
    if (!shape) shape = gameObject()->AddComponent<FoodShape>();
    if (newBody) shape->StartFromB2D();
    body->Init(newBody, fromKnownPosition);
    Instance = std::move(piece);
    // Without a piece the object keeps its components but stays empty, and Update and Render
    // return at once.
    if (!Instance) return;
    // The hull goes into the shape before its Start; the resulting fixture list and count go back
    // to the piece before RootInitInB2D.
    shape->shapeTriangles = Instance->HullTriangles;
    body->Start();
    shape->Scale = scale;
    shape->Start();
    Instance->FixtureList = reinterpret_cast<uintptr_t>(shape->fixtureList);
    Instance->FixtureCount = shape->FixtureCount;
    // Definitions for the rest of the tree come from the root's shape, friction times the tool's.
    shape->ShapeDef = shape->CurrentDef();
    Instance->RootInitInB2D(glm::scale(engine::Matrix4x4(1.0f), scale), *this);
    RecomputeBounds();
    // 1 puts the object on the body's pose at once. 0 starts from the float pose and lets Update
    // raise the factor by 10 a second, so physics has full hold after about a tenth of a second.
    physicsFactor = quickInit ? 1.0f : 0.0f;
    gameObject()->SetLayer(layer);
    if (NativeBody()) B2D::SetGravityScale(NativeBody(), 1.0f);
}

void FoodGameObject::OnDestroy() {
    // The pieces outlive their object; only the root's link back goes.
    if (Instance && Instance->Object == this) Instance->Object = nullptr;
}

void FoodGameObject::RecomputeBounds() {
    if (!Instance || !Instance->DisplayMesh || !colBox) return;
    const engine::Bounds b = Instance->GetBounds();
    const engine::Vector3 size = 2.0f * b.extents;
    colBox->SetSize(size);
    colBox->SetCenter(b.center);
    // A coarse reach for SphereCastTest: a mesh 2 wide and 1 high gives 10. Until bounds exist,
    // the 1.5 from SetUp stands.
    TestRadius = 5.0f * std::max(size.x, size.y);
}

engine::Ref<engine::BoxCollider> FoodGameObject::AddBoxCollider(FoodInstance& piece) {
    auto c = gameObject()->AddComponent<engine::BoxCollider>();
    const engine::Bounds b = piece.GetBounds();
    c->SetSize(2.0f * b.extents);
    c->SetCenter(b.center);
    // The map holds the piece weakly, so a collider does not keep it alive. The caller must store
    // the returned collider in piece.attachmentCollider, where RemoveBoxCollider looks for it.
    colliderToFoodInstance_[c.get()] = piece.weak_from_this();
    return c;
}

void FoodGameObject::RemoveBoxCollider(FoodInstance& piece) {
    if (!piece.attachmentCollider) return;
    // The entry goes first because its key is the collider's bare address; a later collider at
    // that address would otherwise answer as this piece.
    colliderToFoodInstance_.erase(piece.attachmentCollider.get());
    engine::Object::DestroyImmediate(piece.attachmentCollider);
    piece.attachmentCollider = nullptr;
}

FoodInstance* FoodGameObject::FindFoodInstanceForColliderIncludeTrash(const engine::Collider* c) const {
    auto it = colliderToFoodInstance_.find(c);
    if (it == colliderToFoodInstance_.end()) return Instance.get();
    // A piece freed with its tree answers as the root, as an unmapped collider does.
    const std::shared_ptr<FoodInstance> piece = it->second.lock();
    return piece ? piece.get() : Instance.get();
}

FoodInstance* FoodGameObject::FindFoodInstanceForCollider(const engine::Collider* c) const {
    FoodInstance* piece = FindFoodInstanceForColliderIncludeTrash(c);
    // An inner trash part (a stone) is reached only once its food has been cut open.
    if (piece && piece != Instance.get() && piece->OriginBlueprint && piece->OriginBlueprint->TrashObject &&
        piece->OriginBlueprint->InnerTrash && Instance && !Instance->Sliced)
        return Instance.get();
    return piece;
}

FoodInstance* FoodGameObject::GetFoodInstanceByPosition(float x, float y) const {
    const engine::Ray ray({x, y, transform()->position().z - 100.0f}, {0.0f, 0.0f, 1.0f});
    // The ray runs along z from 100 in front of the food. The first collider hit in component
    // order wins, not the nearest, and a point outside every box answers as the root.
    for (const auto& c : gameObject()->GetComponents<engine::BoxCollider>()) {
        engine::RaycastHit hit;
        if (c->Raycast(ray, hit, 1000.0f)) return FindFoodInstanceForCollider(c.get());
    }
    return Instance.get();
}

// An offset from the object's position, not a world point; EatUp subtracts it to aim the food's
// middle.
engine::Vector3 FoodGameObject::GetCenter() const {
    if (!Instance) return engine::Vector3(0.0f);
    return (transform()->rotation() * Instance->rootAABBCenter) * Scale;
}

engine::Vector3 FoodGameObject::GetCenterInWorld() const { return transform()->position() + GetCenter(); }

void FoodGameObject::Update() {
    if (!Instance) return;
    const float dt = engine::Time::deltaTime();
    auto fc = FoodController::Instance();
    const FoodToolSettings* tool = FoodToolContext::Tool();
    // 1. Heat: smoke every tenth frame, and cooling, faster while moving fast.
    if (tool && tool->AllowFoodSmoke && Instance->Heat > 0.0f) {
        if (engine::Time::frameCount() % 10 == 0) {
            if (const auto& smoke = FoodToolContext::FireSmoke())
                smoke(GetCenterInWorld() - engine::Vector3(0.0f, 0.0f, 0.5f * Instance->rootAABBSize.z));
        }
        engine::Vector2 v = drag ? drag->LinearVelocity() : engine::Vector2(0.0f);
        if (!drag && NativeBody()) {
            B2Vec2 bv{};
            B2D::GetLinearVelocity(NativeBody(), &bv);
            v = {bv.x, bv.y};
        }
        const float rate = (v.x > CoolDownVelocity || v.y > CoolDownVelocity) ? 0.7f : 0.2f;
        Instance->RootCoolDown(rate, dt);
    }
    // 2. Falling food draws itself, at the tray's layer.
    if (falling) {
        // Step 4 moves a food under full physics to the controller's food layer, so a falling one
        // is put back on the tray's layer before each draw.
        if (gameObject()->layer() != FoodToolContext::TrayLayer()) gameObject()->SetLayer(FoodToolContext::TrayLayer());
        int counter = 0;
        Render(counter);
    }
    // 3. Attach pulse.
    attachScale += ((attaching ? 1.2f : 1.0f) - attachScale) * Unit01(10.0f * dt);
    // 4. Floating and eating lead the pose; otherwise physics takes over again.
    if (floating || eating) {
        if (physicsFactor != 0.0f) physicsFactor = Unit01(physicsFactor - 10.0f * dt);
        floatPos += (floatPosTarget - floatPos) * Unit01(10.0f * dt);
        // Wrapping the difference takes the short way round: from 170 to -170 the food turns 20
        // forward, not 340 back.
        floatRot += Unit01(50.0f * dt) * Wrap180(floatRotTarget - floatRot);
    } else {
        physicsFactor = Unit01(physicsFactor + 10.0f * dt);
        // The exact comparison works because the clamp yields exactly 1.
        if (physicsFactor == 1.0f && fc && gameObject()->layer() != fc->FoodLayer)
            gameObject()->SetLayer(fc->FoodLayer);
    }
    // 5. Falling ends below the ground; eating ends at 65 % of the eating time.
    if (falling) {
        // With no tool or no ground height the food counts as fallen already, so it cannot fall on
        // without end.
        if (!tool || !tool->GroundY || transform()->position().y < *tool->GroundY - 10.0f) {
            if (fc) fc->DestroyFoodGameObject(this);
            return;
        }
    } else if (eating) {
        eatTime += dt;
        // A missing or zero eating time becomes 1, which keeps the division below valid. With a
        // time of 2, the food goes just after 1.3 seconds.
        const float eatDuration = fc && fc->FoodEatTime > 0.0f ? fc->FoodEatTime : 1.0f;
        const float t = eatTime / eatDuration;
        const float c = Unit01(fc ? fc->FoodEatCurve.Evaluate(t) : t);
        transform()->SetPosition(eatStartPos + (eatPos - eatStartPos) * c);
        const float e = Unit01(fc ? fc->FoodEatScaleCurve.Evaluate(t) : t);
        renderScale = eatStartScale * (1.0f - e);
        if (t > 0.65f) {
            if (fc) fc->DestroyFoodGameObject(this);
            return;
        }
    }
    // 6. Shrinking spins into the tool button.
    if (shrinking) {
        // The goal is 40 % of the current scale, so it moves along with it: at a dt of 0.02 each
        // frame takes off 6 %, and the size nears zero without reaching it.
        renderScale += (renderScale / 2.5f - renderScale) * Unit01(5.0f * dt);
        floatRotTarget += 14.0f;
        floatOffset = engine::Vector3(0.0f);
        floatPosTarget = toolPosition;
    }
}

void FoodGameObject::FixedUpdate() {
    // While eating, Update writes the position itself; blending here would pull the food back off
    // its path to the mouth.
    if (eating || !body) return;
    const float f = Unit01(physicsFactor);
    const engine::Vector3 pose(body->b2dPosition.x, body->b2dPosition.y, zPosition);
    const engine::Vector3 p = floatPos + (pose - floatPos) * f;
    auto t = transform();
    if (std::isfinite(p.y)) t->SetPosition(p);
    const float a = body->b2dAngle * body->RotationFactor();
    if (!std::isfinite(a)) return;
    // From the float angle (taken within 180 of a) towards a by f, the shortest way.
    const float from = a + Wrap180(floatRot - a);
    // With a at 350 and floatRot at 10, from is 370; halfway, at f 0.5, the angle is 360, instead
    // of swinging through 180.
    const float z = body->OrgZRot() + from + Wrap180(a - from) * f;
    const engine::Vector3 e = t->eulerAngles();
    t->SetEulerAngles({e.x, e.y, z});
}

engine::Matrix4x4 FoodGameObject::RenderMatrix() const {
    const engine::Vector3 s = renderScale * attachScale;
    engine::Vector3 correction(0.0f);
    // Scaling works about the object's origin, so a smaller food would slide towards it. At scale
    // 0.8 a centre at x 1 would land at 0.8, and the correction adds the missing 0.2. A shrinking
    // food goes without, as its origin is what heads for the tool button.
    if (!shrinking && Instance) correction = glm::abs(s - engine::Vector3(1.0f)) * Instance->rootAABBCenter;
    const auto t = transform();
    const engine::Quaternion r = t->rotation();
    return engine::TRS(t->position() + r * correction, r, s);
}

void FoodGameObject::Render(int& queue) {
    if (!Instance) return;
    auto fc = FoodController::Instance();
    const engine::Matrix4x4 m = RenderMatrix();
    const int layer = gameObject()->layer();
    const FoodToolSettings* tool = FoodToolContext::Tool();
    if (falling || floating) {
        // Lifted and falling foods draw from the controller's shared top queue and leave the
        // caller's queue untouched; the new top is written back so that the next such food
        // continues from it.
        int top = fc ? fc->TopRenderQueue : FoodController::MaxRenderQueue;
        Instance->RootRender(m, layer, top, true);
        if (fc) fc->TopRenderQueue = top;
        LastRenderQueue = FoodController::MaxRenderQueue;
    } else if (tool) {
        Instance->RootRender(m, layer, queue, tool->RenderFoodBacks);
        LastRenderQueue = queue;
    }
    if (!destroying && shadow) shadow->Render(Instance->rootAABB);
}

void FoodGameObject::StartFloat(int layer) {
    if (layer != -1) gameObject()->SetLayer(layer);
    floating = true;
    const float z = transform()->eulerAngles().z;
    if (drag) {
        // The drag's offset was taken at an earlier angle, so it is turned by the change since.
        // Taken at 0 with the food now at 90, an offset of (1, 0) becomes (0, 1).
        const float d = Wrap180(drag->CurrentOffsetRotation() - z);
        const engine::Vector2 o = drag->CurrentOffset();
        const float r = -d * 0.017453292f;
        floatOffset = {o.x * std::cos(r) - o.y * std::sin(r), o.x * std::sin(r) + o.y * std::cos(r), 0.0f};
    } else {
        floatOffset = engine::Vector3(0.0f);
    }
    // The pose starts from the present one, but floatPosTarget is not set here: call FloatTo
    // before the next Update, or the food heads for an older target.
    floatPos = transform()->position();
    floatRot = floatRotTarget = z;
}

void FoodGameObject::FloatTo(const engine::Vector3& p) { floatPosTarget = p - floatOffset; }

void FoodGameObject::StopFloat() {
    // A frozen food keeps floating, so physics does not take the pose back.
    if (frozen) return;
    floating = false;
    if (auto fc = FoodController::Instance()) fc->MoveToFront(this);
}

void FoodGameObject::Freeze() {
    frozen = true;
    floating = true;
}

void FoodGameObject::FallDown() {
    gameObject()->SetLayer(FoodToolContext::TrayLayer());
    // From here on EatUp refuses the food and Render leaves out its shadow.
    destroying = true;
    falling = true;
    if (B2Handle b = NativeBody()) {
        const float m = B2D::GetMass(b);
        const float r1 = engine::Random::Range(150.0f, 450.0f);
        const float r2 = engine::Random::Range(100.0f, 450.0f);
        // Multiplying by the mass gives light and heavy foods the same range of push, to the left
        // and up; the raised gravity scale then brings them down.
        B2D::ApplyForceToCenter(b, {-m * r1, m * r2});
        B2D::SetGravityScale(b, engine::Random::Range(2.0f, 4.0f));
    }
    if (drag) drag->DisableDrag();
    if (shape) StartCoroutine(SensorAfterTwoSteps(shape));
    int counter = 0;
    Render(counter);
}

float FoodGameObject::EatUp(const engine::Vector3& p) {
    auto fc = FoodController::Instance();
    const float eatDuration = fc ? fc->FoodEatTime : 1.0f;
    // A food already being removed is not eaten, yet the caller still gets a duration to wait for.
    if (destroying) return eatDuration;
    eating = true;
    eatTime = 0.0f;
    physicsFactor = 0.0f;
    eatStartPos = transform()->position();
    eatStartScale = transform()->localScale();
    eatPos = p - GetCenter();
    return eatDuration;
}

// Sets only the goal, keeping the food's own z. Update moves the float pose only while the food
// floats or is eaten, so a food must be floating to travel to the button.
void FoodGameObject::Shrink(const engine::Vector3& p) {
    shrinking = true;
    toolPosition = {p.x, p.y, transform()->position().z};
}

void FoodGameObject::SelectPop() {
    auto fc = FoodController::Instance();
    if (fc) fc->MoveToFront(this);
    FoodToolContext::Play("FoodSelectPop");
    // Ends an earlier pop, so that two do not write renderScale in turn. It stops every coroutine
    // of this component, the sensor wait of FallDown included.
    StopAllCoroutines();
    StartCoroutine(SelectPopRoutine(this, fc));
}

void FoodGameObject::StartAttach() {
    FoodToolContext::Play("FoodStartScaleAttachment");
    attaching = true;
}

void FoodGameObject::ConfirmAttach() {
    FoodToolContext::Play("FoodAttached");
    attaching = false;
}

void FoodGameObject::CancelAttach(bool withSound) {
    if (withSound) FoodToolContext::Play("FoodCancelScaleAttachment");
    attaching = false;
}

void FoodGameObject::IgnoreAttaching() {
    if (drag) drag->ignoreAttaching = true;
}

bool FoodGameObject::IsAttachable() const {
    auto fc = FoodController::Instance();
    const int limit = fc ? fc->MaxPiecesPerCombination : 10;
    // The limit is strict: at 10, a tree of 9 pieces can still take part and one of 10 cannot.
    return engine::Time::time() - startTime > 1.0f && Instance && Instance->RootCountInstances() < limit;
}

// True means the food was sent falling, not that it is valid. Combinations always stay; trash
// falls whatever its size, and other food falls when its hull area is under the minimum.
bool FoodGameObject::CheckValidObject() {
    if (!Instance || Instance->GotAttachments()) return false;
    auto fc = FoodController::Instance();
    const float minimum = fc ? fc->MinimumValidBoxArea : 1.0f;
    const bool trash = Instance->OriginBlueprint && Instance->OriginBlueprint->TrashObject;
    if (Instance->HullArea >= minimum && !trash) return false;
    if (fc) fc->MakeFoodFallDown(this);
    else FallDown();
    return true;
}

// f acts as an acceleration: scaled by the mass, the same f speeds up every food equally.
void FoodGameObject::PushBody(const engine::Vector2& f) {
    if (B2Handle b = NativeBody()) {
        const float m = B2D::GetMass(b);
        B2D::ApplyForceToCenter(b, {f.x * m, f.y * m});
    }
}

void FoodGameObject::PushBodyAtPoint(const engine::Vector2& point, const engine::Vector2& f) {
    // A falling food keeps its own course; PushBody makes no such exception.
    if (falling) return;
    if (B2Handle b = NativeBody()) {
        const float m = B2D::GetMass(b);
        B2D::ApplyForce(b, {f.x * m, f.y * m}, {point.x, point.y});
    }
}

bool FoodGameObject::SphereCastTest(const engine::Ray& ray, float radius) const {
    const engine::Vector3 p = transform()->position();
    // Compares x and y alone and ignores the ray's direction, so it suits rays along z. With a
    // TestRadius of 10 and a radius of 0.5, a distance of 10.4 passes and 10.5 does not.
    return glm::length(engine::Vector2(p) - engine::Vector2(ray.origin)) < TestRadius + radius;
}

void FoodGameObject::OnCutResolved(const engine::Plane& cut, const FoodSlicerOutput& output) {
    // Loops over a copy, so a handler may add or remove handlers without upsetting the loop; such
    // changes count from the next cut.
    const auto handlers = OnCut;
    for (const auto& h : handlers)
        if (h) h(cut, output);
}

void FoodGameObject::OnPinchResolved() {
    // Copied as for a cut: the list may change while its handlers run.
    const auto handlers = OnPinch;
    for (const auto& h : handlers)
        if (h) h();
}

} // namespace Brasko
