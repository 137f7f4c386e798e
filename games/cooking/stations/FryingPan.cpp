// The frying pan: controller, frying food, bubbles and the butter clock (see the header).
//
// [SECTION] Shared helpers
// [SECTION] FryingPanController
// [SECTION] Food entering the pan
// [SECTION] FryingFood
// [SECTION] PanBubbles
// [SECTION] ButterColor
#include "games/cooking/stations/FryingPan.h"
#include "games/cooking/stations/internal/StationBodies.h"

#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodDrag.h"
#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/food/FoodInstance.h"
#include "games/cooking/food/FoodToolContext.h"
#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kit/FoodLimits.h"
#include "games/cooking/kit/ParticleHub.h"
#include "games/cooking/kit/Pools.h"
#include "games/cooking/tools/ToolRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Brasko {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using namespace Stations;

// [SECTION] Shared helpers -------------------------------------------------------------------------

namespace {

// The pan's three food-manager handlers, each knowing the pan that added it by a token, so the pan
// takes exactly its own back off.
struct PanScaleHandler {
    std::shared_ptr<int> token;
    engine::WeakRef<FryingPanController> pan;
    float operator()(FoodInstance& f) const {
        // The weak reference is locked anew for each call, so a handler that outlives its pan
        // answers with the neutral scale 1 instead of reaching into a dead object.
        auto p = pan.Lock();
        return p ? p->ComputeFoodSpawnScale(f) : 1.0f;
    }
};
struct PanPositionHandler {
    std::shared_ptr<int> token;
    engine::WeakRef<FryingPanController> pan;
    Vector3 operator()(FoodGameObject& o) const {
        auto p = pan.Lock();
        // Without a pan the food keeps the position it already has.
        return p ? p->ComputeFoodSpawnPosition(o) : o.transform()->position();
    }
};
struct PanSpawnedHandler {
    std::shared_ptr<int> token;
    engine::WeakRef<FryingPanController> pan;
    void operator()(FoodGameObject& o) const {
        if (auto p = pan.Lock()) p->OnFoodGameObjectSpawned(o);
    }
};
struct PanHitHandler {
    std::shared_ptr<int> token;
    engine::WeakRef<FryingPanController> pan;
    void operator()(FoodGameObject& o, Box2DCollisionLayers l) const {
        if (auto p = pan.Lock()) p->OnFoodHitsWall(o, l);
    }
};

// Works on a list of type-erased callables: target<H>() gives the stored functor only when its
// type is exactly H and null otherwise. Tokens are compared by pointer identity, so the int inside
// them is irrelevant and another pan's handlers of the same type stay in the list.
template <class H, class V>
void EraseHandlers(V& handlers, const std::shared_ptr<int>& token) {
    std::erase_if(handlers, [&](const auto& f) {
        const H* h = f.template target<H>();
        return h && h->token == token;
    });
}

} // namespace

// [SECTION] FryingPanController ----------------------------------------------------------------------

void FryingPanController::Start() {
    // IntakeCO measures from this moment to leave the foods of the first half second without a
    // push.
    startTime = engine::Time::time();
    foodController = FoodController::Instance();
    // The token doubles as the "already registered" mark, so a second Start does not add the
    // handlers twice.
    if (foodController && !handlerToken_) {
        handlerToken_ = std::make_shared<int>(0);
        auto self = SelfRef<FryingPanController>();
        foodController->OnComputeFoodSpawnScale.push_back(PanScaleHandler{handlerToken_, self});
        foodController->OnComputeFoodSpawnPosition.push_back(PanPositionHandler{handlerToken_, self});
        foodController->OnFoodGameObjectSpawned.push_back(PanSpawnedHandler{handlerToken_, self});
        foodController->OnFoodCollision.push_back(PanHitHandler{handlerToken_, self});
    }
    if (auto st = DedozaZazad::Instance(); st && !touchRegistered_) {
        st->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &FryingPanController::OnTouchList),
                             TouchPriority::LAST);
        touchRegistered_ = true;
    }
    if (CollisionRotationPivot) {
        // The rest pose is captured before anything moves the pivot. Later jolts are built from
        // these originals, and because the targets start equal to them the first Step leaves the
        // pan still.
        originalCollisionPos = targetPosition = CollisionRotationPivot->position();
        originalCollisionRot = targetRotation = CollisionRotationPivot->rotation();
    }
    limitParticles = CurrentFoodLimits()->LimitParticles;
}

// The handlers have to be erased while the token still exists, since it is the only thing that
// identifies them; resetting it first would leave them in the food controller's lists.
void FryingPanController::OnDestroy() {
    if (auto fc = FoodController::Instance(); fc && handlerToken_) {
        EraseHandlers<PanScaleHandler>(fc->OnComputeFoodSpawnScale, handlerToken_);
        EraseHandlers<PanPositionHandler>(fc->OnComputeFoodSpawnPosition, handlerToken_);
        EraseHandlers<PanSpawnedHandler>(fc->OnFoodGameObjectSpawned, handlerToken_);
        EraseHandlers<PanHitHandler>(fc->OnFoodCollision, handlerToken_);
    }
    handlerToken_.reset();
    if (auto st = DedozaZazad::Instance(); st && touchRegistered_)
        st->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &FryingPanController::OnTouchList));
    touchRegistered_ = false;
    SingleBehaviour<FryingPanController>::OnDestroy();
}

Vector2 FryingPanController::PanCenter() const {
    const Vector3 c = PanTransform ? PanTransform->position() : transform()->position();
    return {c.x, c.y};
}

// Falls back to the origin when there is no touch manager, no camera or no finite projection, so
// callers can do arithmetic on the result without meeting NaN.
Vector3 FryingPanController::FingerPoint(const STTouch& t) const {
    auto st = DedozaZazad::Instance();
    if (!st || !st->MainCamera) return Vector3(0.0f);
    Vector3 p = t.ScreenPositionAtDepthOnPlane(0.0f, *st->MainCamera);
    p.z = 0.0f;
    return Finite(p) ? p : Vector3(0.0f);
}

Vector3 FryingPanController::TouchPos() const { return touch ? FingerPoint(*touch) : Vector3(0.0f); }

void FryingPanController::OnTouchList(const STTouchList& touches) {
    // While a finger is held the list is not searched for new presses; the held touch's own State
    // tells when it ends. A new press can therefore be taken on the call after the release at the
    // earliest.
    if (!touch) {
        for (const auto& t : touches) {
            if (!t || t->Used || t->State != STTouchState::Press) continue;
            const Vector3 p = FingerPoint(*t);
            touch = t;
            // Marking the touch stops other listeners that respect Used from also acting on it.
            t->Used = true;
            prevPos = p;
            // Distance decides only whether OnTouch runs, not whether the finger is kept. With
            // PanRadius 6 the sound is played for presses less than 12 units from the centre.
            if (glm::length(Vector2(p) - PanCenter()) < 2.0f * PanRadius) OnTouch();
        }
    } else if (touch->State == STTouchState::Release) {
        touch = nullptr;
    }
}

void FryingPanController::PlayPanEffect(const char* name, float volume) {
    auto hub = GameAudioHub::Instance();
    auto player = VovadiDudov::Instance();
    // Written as a negated comparison so that a NaN volume is rejected along with zero and
    // negative ones; isfinite then catches infinity.
    if (!hub || !player || !(volume > 0.0f) || !std::isfinite(volume)) return;
    if (auto effect = hub->Effect(name)) player->PlayEffect(effect, volume, -1.0f);
}

void FryingPanController::OnTouch() { PlayPanEffect("FoodHitsPan", 1.0f); }

float FryingPanController::PushSpeed(float distance) {
    // An unusable radius counts as a finger at the rim, giving the full speed. With limits of 10
    // and 20 and a radius of 6, a finger 3 units out gives 10 + 10 * 0.5 = 15.
    const float share = radiusGuard.Valid(PanRadius, "The pan's PanRadius") ? Clamp01(distance / PanRadius) : 1.0f;
    return MinSpeedForFeedback + (SpeedForMaxRotation - MinSpeedForFeedback) * share;
}

void FryingPanController::Update() { Step(engine::Time::deltaTime()); }

void FryingPanController::Step(float dt) {
    if (CollisionRotationPivot) {
        Vector3 p = SlerpVector(CollisionRotationPivot->position(), targetPosition, dt * 15.0f);
        CollisionRotationPivot->SetPosition(p);
        // Reaching the target swaps it for the rest position, which makes a jolt go out and come
        // back without a separate state. The rotation below does the same once its angle is under
        // 1.
        if (glm::length(p - targetPosition) < 0.01f) targetPosition = originalCollisionPos;
        const Quaternion r =
            engine::Quat::Slerp(CollisionRotationPivot->rotation(), targetRotation, Clamp01(dt * 5.0f));
        if (Finite(r)) CollisionRotationPivot->SetRotation(r);
        if (engine::Quat::Angle(CollisionRotationPivot->rotation(), targetRotation) < 1.0f)
            targetRotation = originalCollisionRot;
    }
    if (touch) {
        const Vector3 p = TouchPos();
        const Vector2 w = Vector2(p) - PanCenter();
        const float l = glm::length(w);
        const float s = PushSpeed(l);
        // A finger exactly on the centre has no direction, so it gives no push instead of a
        // division by zero.
        CollisionReactionMovement = l > 0.0f ? w / l * s : Vector2(0.0f);
        ReactToMovement(CollisionReactionMovement);
        prevPos = p;
    } else {
        // The foods and bubbles read this vector on their own steps, so it must be cleared on
        // release or they would go on being pushed.
        CollisionReactionMovement = Vector2(0.0f);
    }
    ApplyCookiingEffect(dt);
}

void FryingPanController::ApplyCookiingEffect(float dt) {
    auto fc = foodController ? foodController : FoodController::Instance();
    if (!fc) return;
    const float amount = cookingGuard.Step(dt, CookingDuration, "The pan's CookingDuration");
    // Iterates over a copy, so a tool effect that adds or removes foods cannot disturb the loop.
    // Foods that are not their own root are skipped; a compound food gets one call, through its
    // root.
    const FoodList snapshot = fc->activeFood;
    for (const auto& f : snapshot)
        if (f && f->rootFoodInstance == f.get()) f->RootApplyToolEffect(amount, CookingEffect, dt);
}

void FryingPanController::ReactToMovement(Vector2 v) {
    const float a = glm::length(v);
    // The negated test also stops NaN, and speeds at or below the minimum leave the pan still,
    // which keeps the division by a below valid.
    if (!(a > MinSpeedForFeedback) || !std::isfinite(a)) return;
    // With a minimum of 20, a hit at speed 30 gives f = 0.5 and a push of 0.2 along v, which the
    // clamp below then shortens to 0.1.
    const float f = MinSpeedForFeedback > 0.0f ? Clamp01((a - MinSpeedForFeedback) / MinSpeedForFeedback) : 1.0f;
    const Vector2 push = v / a * 0.4f * f;
    targetPosition.x += push.x;
    targetPosition.y += push.y;
    // The clamp is measured from the rest position, not from the current target, so a run of jolts
    // cannot walk the pan away.
    targetPosition = originalCollisionPos + ClampLength(targetPosition - originalCollisionPos, 0.1f);
    const float share = SpeedForMaxRotation > 0.0f ? Clamp01(a / SpeedForMaxRotation) : 1.0f;
    // The axis lies in the pan's plane at right angles to v, so the pan tips along the movement.
    // The turn is applied to the original rotation, so repeated hits replace the tilt rather than
    // add to it.
    targetRotation = TurnAbout(MaxRotationOnCollision * share, {v.y, -v.x, 0.0f}) * originalCollisionRot;
}

void FryingPanController::OnFoodHitsWall(FoodGameObject& fgo, Box2DCollisionLayers collisionType) {
    if (collisionType != container) return;
    if (!stuckFood.count(&fgo)) {
        fgo.stuckTime = fgo.lastStuckCheck = engine::Time::time();
        fgo.stuckTimes = 0;
    }
    // Read once, so the sound, the jolt and the event all work from the same speed.
    const Vector2 v = BodyVelocity(fgo.NativeBody());
    OnFoodCollision(fgo, v);
    ReactToMovement(v);
    // Reaches every subscribed FryingFood and PanBubbles, including the food that hit the wall,
    // and sets their one-off kick.
    OnCollision.Invoke(v);
}

void FryingPanController::OnFoodCollision(FoodGameObject& fgo, Vector2 v) {
    const float now = engine::Time::time();
    // The time stamp below is renewed by each hit, silent or not. A food that keeps rattling
    // against the wall therefore stays quiet until more than 0.2 s pass without contact.
    if (now - fgo.lastCollisionSound > 0.2f) {
        const Vector2 n = UnitOrZero(Vector2(fgo.transform()->position()) - PanCenter());
        const float normal = std::abs(glm::dot(v, n));
        // Size of the 2D cross product, that is the speed along the wall. A hit with 10 toward the
        // rim and 3 along it sounds at volume 0.5; one that mostly grazes the wall is silent.
        const float side = std::abs(v.y * n.x - v.x * n.y);
        if (normal > side) PlayPanEffect("FoodHitsPan", normal / 20.0f);
    }
    fgo.lastCollisionSound = now;
}

// [SECTION] Food entering the pan ----------------------------------------------------------------------

Vector2 FryingPanController::SnapPositionToPan(Vector2 p, float radius) const {
    const Vector2 c = PanCenter();
    // The parameter is halved here, so callers pass a full width. A food 4 wide in a pan of radius
    // 6 may have its centre up to 4 from the middle; one wider than the pan's diameter gets limit
    // 0 and lands in the centre.
    const float limit = std::max(0.0f, PanRadius - radius / 2.0f);
    const Vector2 d = p - c;
    const float l = glm::length(d);
    if (l > limit && l > 0.0f) return c + d / l * limit;
    return p;
}

float FryingPanController::ComputeFoodSpawnScale(FoodInstance& food) {
    const float s = std::max(food.rootAABBSize.x, food.rootAABBSize.y);
    if (!radiusGuard.Valid(PanRadius, "The pan's PanRadius")) return 1.0f;
    // A food 15 across in a pan of radius 6 gets 12 / 15 = 0.8. IntakeCO later takes any scale
    // below 1 as the sign that the food fills the pan.
    return s > 2.0f * PanRadius ? 2.0f * PanRadius / s : 1.0f;
}

Vector3 FryingPanController::ComputeFoodSpawnPosition(FoodGameObject& fgo) {
    auto t = fgo.transform();
    const Vector3 center = fgo.GetCenter();
    // The work below is done on the food's centre rather than its transform position; the return
    // statements subtract the centre again.
    const Vector3 c = t->position() + Vector3(center.x, center.y, 0.0f);
    if (!fgo.Instance) return {c.x - center.x, c.y - center.y, 0.0f};
    const FoodInstance& food = *fgo.Instance;
    const Vector3 size = food.rootAABBSize * fgo.Scale;
    const Vector3 offset = t->TransformPoint(food.rootAABBCenter) - t->position();
    const Vector3 b{c.x + offset.x, c.y + offset.y, offset.z};
    std::vector<Vector3> candidates;
    auto fc = foodController ? foodController : FoodController::Instance();
    if (fc) {
        for (const auto& other : fc->activeFood) {
            if (!other || other.get() == &food || other->rootFoodInstance != other.get() || !other->Object) continue;
            const Vector3 o = other->Object->transform()->TransformPoint(other->rootAABBCenter);
            const Vector3 ts = other->rootAABBSize * fgo.Scale;
            const Vector3 gap = glm::abs(o - b), reach = (size + ts) * 0.5f;
            // Box test on all three axes: a gap wider than the half sizes together on one axis is
            // enough to rule the neighbour out. Boxes that just touch count as overlapping.
            if (gap.x > reach.x || gap.y > reach.y || gap.z > reach.z) continue;
            const Vector3 n = UnitOrZero(b - o);
            // Half of both largest sides together: foods 4 and 2 across give a shift of 3, away
            // from the neighbour. If both centres coincide the direction is zero and the candidate
            // stays at c.
            const float d = (std::max(size.x, size.y) + std::max(ts.x, ts.y)) / 2.0f;
            candidates.push_back({c.x + d * n.x, c.y + d * n.y, d * n.z});
        }
    }
    Vector3 point = c;
    if (!candidates.empty()) {
        point = Vector3(0.0f);
        // Each overlapped neighbour proposes its own spot and the food takes their average, so
        // pushes from opposite sides can cancel out.
        for (const auto& p : candidates) point += p;
        point /= static_cast<float>(candidates.size());
    }
    const float r = fgo.Scale.x * std::max(food.rootAABBSize.x, food.rootAABBSize.y);
    // Snapping comes last because moving away from neighbours may have carried the food past the
    // rim.
    const Vector2 snapped = SnapPositionToPan({point.x, point.y}, r);
    return {snapped.x - center.x, snapped.y - center.y, 0.0f};
}

void FryingPanController::OnFoodGameObjectSpawned(FoodGameObject& fgo) {
    // The part has to be attached before the coroutine runs on, since IntakeCO looks it up on the
    // food to hand over the overlaps.
    if (ComponentToAttach) ComponentToAttach.AttachTo(*fgo.gameObject());
    StartCoroutine(IntakeCO(fgo.gameObject()->GetComponent<FoodGameObject>()));
}

engine::Routine FryingPanController::IntakeCO(engine::WeakRef<FoodGameObject> food) {
    // The food may be destroyed during this wait, so only a weak reference is carried across it
    // and locked afterwards.
    co_await engine::WaitForEndOfFrame{};
    auto fgo = food.Lock();
    auto fc = foodController ? foodController : FoodController::Instance();
    if (!fgo || !fc) co_return;
    if (fgo->Scale.x < 1.0f) {
        // A food that had to shrink to fit has the pan to itself.
        fc->SendAllFoodToTray(fgo->Instance.get());
        co_return;
    }
    // The reverse case: when a food of normal size comes in, shrunken ones still in the pan are
    // sent off, as they leave no room. The delegate may be empty, hence the test.
    if (const auto& absorb = FoodToolContext::AbsorbIntoTray()) {
        const FoodList snapshot = fc->activeFood;
        for (const auto& f : snapshot)
            if (f && f->Object && f->Object != fgo.get() && f->Object->Scale.x < 1.0f) absorb(*f->Object);
    }
    std::vector<engine::WeakRef<FoodGameObject>> overlaps;
    auto root = ToolRootController::Instance();
    // Overlaps are gathered only where foods may collide with each other; otherwise the part
    // receives an empty list.
    if (root && root->AllowFoodInnerCollision) {
        const FoodList snapshot = fc->activeFood;
        for (size_t i = snapshot.size(); i-- > 0;) {
            FoodGameObject* o = snapshot[i] ? snapshot[i]->Object : nullptr;
            if (!o || o == fgo.get() || o->destroying) continue;
            if (fc->CheckFoodOverlap(o, fgo.get())) overlaps.push_back(o->gameObject()->GetComponent<FoodGameObject>());
        }
    }
    // Foods that are there as the scene opens stay where they were placed; later ones are sent
    // toward the middle.
    if (engine::Time::time() - startTime > 0.5f) {
        const Vector2 toCenter = UnitOrZero(PanCenter() - Vector2(fgo->transform()->position()));
        SetBodyVelocity(fgo->NativeBody(), toCenter * engine::Random::Range(10.0f, 30.0f));
    }
    // Set even for an empty list: it means the handover happened, not that something overlaps.
    if (auto part = fgo->GetComponent<FryingFood>()) part->overlapsHandedOver = true;
    if (auto part = fgo->GetComponent<PanFoodComponent>()) part->SetInitialOverlaps(std::move(overlaps));
}

// [SECTION] FryingFood ----------------------------------------------------------------------------------

float ButterSlideFactor() {
    // With the clock at 0.25 the factor is 0.5, and from 0.5 on it is 1. A scene without a butter
    // clock slides at full strength.
    auto butter = ButterColor::Instance();
    return butter ? std::min(2.0f * butter->LerpTime, 1.0f) : 1.0f;
}

// Null when the drag is of another kind or missing; both callers then treat the food as not held.
FoodDrag* FryingFood::Drag() const { return fgo ? dynamic_cast<FoodDrag*>(fgo->drag.get()) : nullptr; }

void FryingFood::Start() {
    if (auto pool = Pool::Instance())
        if (auto lent = pool->GetInstance(gameObject()->self()))
            trail = engine::Ref<PoolableTrail>(std::dynamic_pointer_cast<PoolableTrail>(lent.shared()));
    trans = transform();
    fgo = GetComponent<FoodGameObject>();
    originalRot = trans->rotation();
    baseZ = initialDropZ = -10.0f;
    startTime = engine::Time::time();
    if (auto hub = GameAudioHub::Instance()) fryingFoodLoop = hub->Loop("MovementInPan");
    panController = FryingPanController::Instance();
    if (panController && !subscribed_) {
        panController->OnCollision.Add(this, &FryingFood::ReactToMovement);
        subscribed_ = true;
    }
    // Each food draws its own friction and multiplier, so the same shake does not move them all in
    // step.
    friction = engine::Random::Range(3.0f, 5.0f);
    speedMultiplier = engine::Random::Range(1.0f, 2.0f);
    // Runs one step at once so that height and tilt are set before the first Update.
    Step(engine::Time::deltaTime());
}

void FryingFood::OnDestroy() {
    if (auto hub = ParticleHub::Instance()) hub->StopEffect(hub->FryingTrail);
    // The event was given this object's address, so the subscription must go before the object
    // does.
    if (panController && subscribed_) panController->OnCollision.Remove(this, &FryingFood::ReactToMovement);
    subscribed_ = false;
}

void FryingFood::Update() { Step(engine::Time::deltaTime()); }

void FryingFood::Step(float dt) {
    if (!fgo || !trans) return;
    const float pf = fgo->physicsFactor;
    // Height.
    fgo->zPosition = Lerp(trans->position().z, baseZ, dt * 20.0f);
    // Half the food's depth on the negative side: a food 1 deep settles at -0.5.
    const float rest = fgo->Instance ? -0.5f * fgo->Instance->rootAABBSize.z : 0.0f;
    baseZ = Lerp(baseZ, rest, dt * 12.0f);
    // physicsFactor ties the height to the drop: at 0 the food is held at initialDropZ whatever
    // was eased above, at 1 the eased height stands.
    baseZ = Lerp(initialDropZ, baseZ, pf);
    // Tilt.
    Vector2 v = BodyVelocity(fgo->NativeBody());
    // A food whose body is completely still borrows half the shake push, so it tilts with the
    // shake before it starts to slide.
    if (v == Vector2(0.0f) && panController) v = panController->CollisionReactionMovement * 0.5f;
    v *= pf;
    const Quaternion q = TurnAbout(2.0f, {v.y, -v.x, 0.0f});
    // The direction of v sets the axis and its length only the share of the tilt: half at speed 1,
    // full from speed 2.
    const Quaternion q2 = engine::Quat::Slerp(originalRot, q, Clamp01(glm::length(v) * 0.5f));
    // Turns four times as fast while physicsFactor is below 1, so the tilt settles during the
    // drop.
    const Quaternion r = engine::Quat::Slerp(trans->rotation(), q2, Clamp01(dt * 5.0f * (pf < 1.0f ? 4.0f : 1.0f)));
    if (Finite(r)) {
        const Vector3 e = engine::Quat::ToEuler(r);
        // The current z angle is put back, so tilting never changes which way the food faces in
        // the pan's plane.
        const float z = trans->eulerAngles().z;
        if (Finite(e)) trans->SetEulerAngles({e.x, e.y, z});
    }
    // Held sizzle.
    FoodDrag* drag = Drag();
    if (pf >= 1.0f && drag && drag->touch) {
        const Vector3 p = drag->Position();
        const float d = glm::length(p - prevPos);
        const float s = d < 0.01f || !(dt > 0.0f) ? 0.0f : Clamp01(d * dt / 0.02f / 1.5f);
        const float squish = fgo->Instance && fgo->Instance->OriginBlueprint
                                 ? Clamp01(fgo->Instance->OriginBlueprint->Squishiness)
                                 : 0.0f;
        // Ranges from 0 for a food held still to 2 for a fast one with Squishiness 1; a firm food
        // reaches 1.2 at most.
        const float target = s * (1.2f + 0.8f * squish);
        if (auto player = VovadiDudov::Instance(); player && fryingFoodLoop) {
            // (a volume already at its target only renews the loop where it is)
            if (fryingVolume != target) fryingVolume = MoveTowards(fryingVolume, target, dt * 10.0f);
            fryingFoodLoopSource =
                player->PlayLoop(fryingFoodLoop, fryingFoodLoopSource, p, fryingVolume, 1.0f + 0.5f * squish * s);
        }
        prevPos = p;
    }
    // Landing.
    const float smoothed = Lerp(prevPhysicsFactor, pf, dt * 10.0f);
    if (prevPhysicsFactor < 0.6f && smoothed >= 0.6f)
        if (auto hub = GameAudioHub::Instance(); hub && VovadiDudov::Instance())
            if (auto knock = hub->Effect("FoodHitsPan")) VovadiDudov::Instance()->PlayEffect(knock, 10.0f, -1.0f);
    prevPhysicsFactor = smoothed;
    // Clearing the landing spot, once.
    if (engine::Time::time() - startTime > 0.2f && overlapsHandedOver) {
        overlapsHandedOver = false;
        auto fc = FoodController::Instance();
        const auto& absorb = FoodToolContext::AbsorbIntoTray();
        for (const auto& other : TakeInitialOverlaps())
            if (other && !other->destroying && fc && absorb && fc->CheckFoodOverlap(other.get(), fgo.get()))
                absorb(*other);
    }
}

void FryingFood::FixedUpdate() { PhysicsStep(PhysicsStepLength(), engine::Time::deltaTime()); }

// step scales the changes of velocity, dt the easing of the push and the fading of the kick.
void FryingFood::PhysicsStep(float step, float dt) {
    if (!fgo) return;
    FoodDrag* drag = Drag();
    // A held food's velocity is left alone here so that the slide does not work against the
    // finger. The kick below still fades, so an old one does not strike on release.
    if (!(drag && drag->touch)) {
        Vector2 v = MoveTowards(BodyVelocity(fgo->NativeBody()), Vector2(0.0f), friction * step);
        const Vector2 push =
            (panController ? panController->CollisionReactionMovement : Vector2(0.0f)) + punctualPanForce;
        extraSpeed = SlerpVector(extraSpeed, push, dt * 10.0f);
        // Butter scales only the push; friction above acts in full even when the butter is fresh.
        v += extraSpeed * step * speedMultiplier * ButterSlideFactor();
        // The cap also applies to the faster entry push from IntakeCO.
        v = ClampLength(v, 5.0f);
        SetBodyVelocity(fgo->NativeBody(), v);
    }
    // At dt 0.02 this keeps 40 percent each step: a kick of 10 falls to 4, then 1.6.
    punctualPanForce = Lerp(punctualPanForce, Vector2(0.0f), dt * 30.0f);
}

void FryingFood::ReactToMovement(Vector2 force) {
    // A force of 10 gets a scatter of 2.5 to 5 in a random direction, so one wall hit spreads the
    // foods instead of shifting them as a block. The result replaces any earlier kick rather than
    // adding to it.
    const float r = glm::length(force) * 0.5f;
    const float angle = engine::Random::Range(0.0f, 6.2831853f);
    const float distance = engine::Random::Range(r / 2.0f, r);
    const Vector2 d{std::cos(angle) * distance, std::sin(angle) * distance};
    punctualPanForce = engine::Random::Range(0.9f, 1.1f) * (force + d);
}

// [SECTION] PanBubbles ---------------------------------------------------------------------------------

void PanBubbles::Start() {
    panController = FryingPanController::Instance();
    if (panController && !subscribed_) {
        panController->OnCollision.Add(this, &PanBubbles::ReactToMovement);
        subscribed_ = true;
    }
    body = GetComponent<B2DBody>();
    // Both the kitchen's limit and this object's own flag must be set for the bubbles to be
    // switched off.
    if (CurrentFoodLimits()->LimitParticles && LimitParticles) gameObject()->SetActive(false);
}

void PanBubbles::OnDestroy() {
    if (panController && subscribed_) panController->OnCollision.Remove(this, &PanBubbles::ReactToMovement);
    subscribed_ = false;
}

void PanBubbles::FixedUpdate() { PhysicsStep(PhysicsStepLength(), engine::Time::deltaTime()); }

void PanBubbles::PhysicsStep(float step, float dt) {
    // The component can be there without its native body, so both are checked.
    if (!body || !body->body) return;
    Vector2 v = MoveTowards(BodyVelocity(body->body), Vector2(0.0f), friction * step);
    const Vector2 push = (panController ? panController->CollisionReactionMovement : Vector2(0.0f)) + punctualPanForce;
    extraSpeed = SlerpVector(extraSpeed, push, dt * 10.0f);
    // Unlike the foods, bubbles use fixed multipliers and take the wall kick without scatter, so
    // those with equal settings respond alike.
    v += extraSpeed * step * speedMultiplier;
    v = ClampLength(v, 5.0f);
    SetBodyVelocity(body->body, v);
    punctualPanForce = Lerp(punctualPanForce, Vector2(0.0f), dt * 30.0f);
}

// [SECTION] ButterColor --------------------------------------------------------------------------------

void ButterColor::Start() {
    LerpTime = 0.0f;
    // Turns the duration into a rate, 1/30 per second by default. Zero marks an unusable duration
    // and is what the test below looks for.
    timeMultiplier = burnGuard_.Valid(TimeToBurn, "The butter's TimeToBurn") ? 1.0f / TimeToBurn : 0.0f;
    Color = ButterStartColor;
    if (timeMultiplier == 0.0f) {
        // No time to burn: the butter is burnt from the start.
        LerpTime = 1.0f;
        Color = Lerp(ButterStartColor, ButterEndColor, ButterColorCurve.Evaluate(1.0f));
    }
}

void ButterColor::Update() { Step(engine::Time::deltaTime()); }

void ButterColor::Step(float dt) {
    // A finished clock keeps its last colour; this also preserves the burnt state that Start may
    // have set.
    if (LerpTime >= 1.0f) return;
    // Capping at exactly 1 lets the test above end the clock. With 30 s to burn it stands at 0.5
    // after 15 s, when the slide factor becomes full.
    LerpTime = std::min(1.0f, LerpTime + dt * timeMultiplier);
    // The curve shapes the colour only; ButterSlideFactor reads LerpTime directly, so changing the
    // curve does not change how foods slide.
    Color = Lerp(ButterStartColor, ButterEndColor, ButterColorCurve.Evaluate(LerpTime));
}

} // namespace Brasko
