// The fridge's items (see the header).
#include "games/cooking/kitchen/FridgeFood.h"

#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/food/FoodInstance.h"
#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kitchen/FridgeController.h"
#include "games/cooking/kitchen/KitchenLinks.h"
#include "games/cooking/kitchen/ShelfController.h"
#include "games/cooking/physics/Physics.h"
#include "games/cooking/tools/KitchenHooks.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

namespace Brasko {

using engine::Vector3;
using NativeBox2D::B2D;

namespace {
// Does nothing while the hub or the player is absent, so callers need no check of their own.
void PlayHubEffect(const char* name) {
    auto hub = GameAudioHub::Instance();
    auto player = VovadiDudov::Instance();
    if (hub && player) player->PlayEffect(hub->Effect(name), 1.0f, -1.0f);
}
} // namespace

// [SECTION] The food ------------------------------------------------------------------------------------

void FridgeFood::StartUp() {
    // Init calls this too, so the flag makes a repeated call harmless. The collider is added when
    // missing because Init sizes it without a null test.
    if (started) return;
    started = true;
    boxCol_ = GetComponent<engine::BoxCollider>();
    if (!boxCol_) boxCol_ = gameObject()->AddComponent<engine::BoxCollider>();
    auto drag = GetComponent<FridgeDragable>();
    drag_ = drag ? drag.get() : nullptr;
}

void FridgeFood::Init(const engine::Ref<FoodBlueprint>& foodBlueprint, FridgeFoodSpawner* fridgeFoodSpawner) {
    StartUp();
    spawner = fridgeFoodSpawner;
    auto fc = FoodController::Instance();
    // An early return here or below leaves foodInstance empty; Render then draws nothing and
    // SpawnFood returns null.
    if (!fc || !foodBlueprint) return;
    foodInstance = fc->CreateFoodInstance(foodBlueprint);
    if (!foodInstance) return;
    boxCol_->SetCenter(foodInstance->rootAABBCenter);
    // A food with no extent still gets a finger's worth of touch area.
    const Vector3 size = foodInstance->rootAABBSize;
    // Example: a food of 0.2 x 3 x 0.1 gets a touch box of 0.5 x 3 x 1.
    boxCol_->SetSize({std::max(size.x, 0.5f), std::max(size.y, 0.5f), std::max(size.z, 1.0f)});
    // Starting from the present position keeps the first WobbleScale from reading the way from the
    // origin as a sudden jerk.
    lastP = transform()->position();
}

// The new food starts at the item's position and z rotation, on the shelf's layer if there is a
// shelf, else on the food layer. The item itself lives on; TakeOut destroys it.
FoodGameObject* FridgeFood::SpawnFood(const STTouchRef& touch, const Vector3& initialVel) {
    auto fc = FoodController::Instance();
    if (!fc || !foodInstance) return nullptr;
    auto shelf = ShelfController::Instance();
    const int layer = shelf ? shelf->ShelfLayer : fc->FoodLayer;
    auto trans = transform();
    FoodGameObject* food = fc->CreateTableFood(foodInstance, touch, trans->position(), trans->eulerAngles().z, layer);
    // Cleared before the null test below, so the slot counts as empty even when no kitchen food
    // came out of it.
    if (spawner) spawner->activeFood = nullptr; // refilled when the fridge shuts
    if (!food) return nullptr;
    food->IgnoreAttaching();
    fc->SelectFood(food->Instance.get());
    if (B2Handle body = food->NativeBody()) {
        // The throw is added to the velocity the body already has, axis by axis: 1 plus a throw of
        // 5 gives 6. A component that is not finite counts as 0.
        B2Vec2 v{};
        B2D::GetLinearVelocity(body, &v);
        const float vx = std::isfinite(initialVel.x) ? initialVel.x : 0.0f;
        const float vy = std::isfinite(initialVel.y) ? initialVel.y : 0.0f;
        B2D::SetLinearVelocity(body, {v.x + vx, v.y + vy});
    }
    KitchenHooks::ReactToSpawnFood(*food);
    return food;
}

// Works from the change of the item's movement between calls, and stores position and movement for
// the next one. Call it once per drawn frame: a second call in the same frame would see no
// movement and take that for a sudden stop.
Vector3 FridgeFood::WobbleScale(float dt) {
    const float S =
        foodInstance && foodInstance->OriginBlueprint ? foodInstance->OriginBlueprint->PhysicalSquishiness : 0.0f;
    // Written as a negated test so that a NaN squishiness also ends here.
    if (!(S > 0.0f)) return Vector3(1.0f);
    const Vector3 pos = transform()->position();
    const Vector3 m = pos - lastP;
    // Movement is in units per call, not per second: 0.3 in the last frame and 0.5 in this one
    // give 0.2.
    Vector3 a = m - lastVel;
    const bool held = drag_ && drag_->IsDraging();
    // An item not held gets zero here, so the strength and scale below ease back to rest instead
    // of stopping dead.
    if (!held || glm::length(a) < 0.001f) a = Vector3(0.0f);
    const float len = glm::length(a);
    // The food's squishiness caps the strength, however hard the jerk.
    const float k = std::min(len, S);
    Vector3 dir = len > 1e-5f ? transform()->TransformDirection(a / len) : Vector3(0.0f);
    // Spherical interpolation of two directions (either may be zero: then a plain blend).
    const float t = engine::Mathf::Clamp01(10.0f * dt);
    const float lenA = glm::length(squishyDir), lenB = glm::length(dir);
    if (lenA > 1e-5f && lenB > 1e-5f) {
        const Vector3 ua = squishyDir / lenA, ub = dir / lenB;
        const float angle = std::acos(std::clamp(glm::dot(ua, ub), -1.0f, 1.0f));
        const float mag = lenA + (lenB - lenA) * t;
        // For nearly equal directions sin(angle) comes close to zero, so the division gives way to
        // a straight blend.
        Vector3 u = angle > 1e-4f ? (ua * std::sin((1 - t) * angle) + ub * std::sin(t * angle)) / std::sin(angle)
                                  : ua + (ub - ua) * t;
        // The blend supplies only a direction; it is brought to length 1 and then given the
        // blended length mag.
        const float ul = glm::length(u);
        squishyDir = ul > 1e-6f ? u / ul * mag : Vector3(0.0f);
    } else squishyDir = squishyDir + (dir - squishyDir) * t;
    squishyStr += (k - squishyStr) * engine::Mathf::Clamp01(10.0f * dt);
    const float ax = std::abs(squishyDir.x), ay = std::abs(squishyDir.y);
    Vector3 target(0.0f);
    // Each axis' share of the direction, 0 to 1, maps to -1 to 1 times the strength. A pure x
    // direction at strength 0.2 gives (0.2, -0.2), so the food is drawn 1.2 wide and 0.8 high; a
    // diagonal gives no change. A zero direction skips the division and keeps the target at 0.
    if (ax + ay != 0.0f)
        target = {(ax / (ax + ay) - 0.5f) * 2.0f * squishyStr, (ay / (ax + ay) - 0.5f) * 2.0f * squishyStr, 0.0f};
    squishyScale += (target - squishyScale) * engine::Mathf::Clamp01(20.0f * dt);
    lastVel = m;
    lastP = pos;
    return Vector3(1.0f) + squishyScale;
}

void FridgeFood::Render(int& queue, int& topQueue) {
    if (!foodInstance) return;
    const Vector3 scale = WobbleScale(engine::Time::deltaTime());
    const engine::Matrix4x4 matrix =
        transform()->localToWorldMatrix() * engine::TRS(Vector3(0.0f), engine::Quat::identity, scale);
    const bool held = drag_ && drag_->IsDraging();
    foodInstance->RootRender(matrix, gameObject()->layer(), held ? topQueue : queue, true);
}

// [SECTION] The touch ------------------------------------------------------------------------------------

void FridgeDragable::Start() {
    col_ = GetComponent<engine::Collider>();
    if (auto touches = DedozaZazad::Instance()) {
        // registered_ records that the handler was added, so OnDestroy removes only what was
        // registered.
        touches->AddTouchDelegate({this, &FridgeDragable::OnTouch}, TouchPriority::SHELVES_FOOD);
        registered_ = true;
    }
    fridgeController_ = GetComponentInParent<FridgeController>(true);
    if (!fridgeController_.Lock()) fridgeController_ = FridgeController::Instance();
    normalRenderQueue = renderQueue = FoodController::RenderBase;
    // Must be read while the item still hangs under its slot: Release returns it to this parent,
    // and Step compares against it to see whether the item has come out.
    originalParentTransform_ = transform()->parent();
    drag.onFull = [] { PlayHubEffect("PickupFoodFromTrayPlate"); };
    drag.takeDrag = [this] {
        // A mostly vertical move: the fridge scrolls with this finger from now on.
        STTouchRef handed = touch;
        // Emptied before the fridge is called, so the item no longer follows the finger and Step
        // eases it back into its slot; the local copy keeps the touch for the fridge.
        touch = nullptr;
        if (auto fridge = fridgeController_.Lock(); fridge && handed) {
            handed->Used = false;
            fridge->TakeDrag(handed);
        }
    };
}

void FridgeFood::OnDestroy() {
    // A food with an Object set keeps its tree; the reset below then gives up only this item's
    // share of the instance.
    if (foodInstance && !foodInstance->Object) foodInstance->ReleaseTree();
    foodInstance.reset();
}

void FridgeDragable::OnDestroy() {
    if (registered_)
        if (auto touches = DedozaZazad::Instance()) touches->RemoveTouchDelegate({this, &FridgeDragable::OnTouch});
    registered_ = false;
}

Vector3 FridgeDragable::TouchPoint(const STTouch& t) const { return t.ScreenPositionAtDepthOnPlane(0.0f); }

bool FridgeDragable::TouchFilter(const STTouch& t) const {
    if (!col_) return false;
    engine::RaycastHit hit;
    return col_->Raycast(t.ToRay(), hit, 1000.0f);
}

// With no fridge or no area set, every point counts as outside.
bool FridgeDragable::TouchOutsideFridgeFilter(const STTouch& t) const {
    auto fridge = fridgeController_.Lock();
    if (!fridge || !fridge->FridgeArea) return true;
    engine::RaycastHit hit;
    return !fridge->FridgeArea->Raycast(t.ToRay(), hit, 1000.0f);
}

// The parent is restored before Step moves the item again, because Step eases the local position
// to zero and that must mean the slot. Without a touch nothing happens, so a second call is
// harmless.
void FridgeDragable::Release() {
    if (!touch) return;
    drag.Release();
    if (originalParentTransform_) transform()->SetParent(originalParentTransform_, true);
    touch = nullptr;
    renderQueue = normalRenderQueue;
}

void FridgeDragable::SetFullDrag() {
    transform()->SetParent(transform()->root(), true);
    drag.GoFull();
}

// Example: a step of 1 unit at 1/60 s gives about 13.3. A step of 2 in a 0.1 s frame is reckoned
// at 1/30 s, giving 53.3, and is then scaled down to 40 with its direction kept.
Vector3 FridgeDragable::FlickVelocity(float dt, const Vector3& movement) {
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    const float frame = std::min(dt, kFlickFrameTimeCap);
    Vector3 v = 800.0f * frame * Vector3(movement.x, movement.y, 0.0f);
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return Vector3(0.0f);
    const float speed = glm::length(v);
    if (speed > kMaxFlickSpeed) v *= kMaxFlickSpeed / speed;
    return v;
}

// The food is made first, as SpawnFood reads this item's transform. The item is destroyed even
// when no food could be made.
void FridgeDragable::TakeOut(const STTouchRef& carrying, const Vector3& velocity) {
    auto ff = GetComponent<FridgeFood>();
    if (ff) ff->SpawnFood(carrying, velocity);
    engine::Object::Destroy(gameObject());
}

// Handles only the press and the release; the frames between them belong to Step.
void FridgeDragable::OnTouch(const STTouchList& touches) {
    auto fridge = fridgeController_.Lock();
    if (!touch) {
        // New presses only on a fridge at least 90 % open.
        if (!fridge || fridge->lastProg < 0.9f) return;
        for (const auto& t : touches) {
            // A press already marked Used belongs to another handler and is passed over.
            if (!t || t->Used || t->State != STTouchState::Press || !TouchFilter(*t)) continue;
            touch = t;
            t->Used = true;
            tapTime = engine::Time::time();
            prevPos = orgTouchPos = TouchPoint(*t);
            drag.Press({orgTouchPos.x, orgTouchPos.y}, tapTime);
            break;
        }
        return;
    }
    if (!touch->Ended()) return;
    // Released: a tap or a sideways flick takes the food out, anything else puts it back.
    const Vector3 q = TouchPoint(*touch);
    const float held = engine::Time::time() - tapTime;
    // Examples: 0.15 s with 1 unit of movement is a tap; 3 units sideways and 1 up is a flick
    // however long it took; 1 unit after 0.5 s is neither, and the item goes back.
    const bool tap = held < 0.2f && glm::length(Vector3(q.x - orgTouchPos.x, q.y - orgTouchPos.y, 0.0f)) < 2.5f;
    const bool flick = std::abs(orgTouchPos.x - q.x) > 2.0f && std::abs(orgTouchPos.y - q.y) < 4.0f;
    if (!tap && !flick) {
        Release();
        return;
    }
    // Both ranges are positive, so the throw goes up and to the right; after normalising, its
    // speed is 10 whatever the draw.
    const float r1 = engine::Random::Range(0.2f, 1.0f), r2 = engine::Random::Range(0.5f, 1.0f);
    Vector3 dir(r1, r2, 0.0f);
    const float len = glm::length(dir);
    dir = len > 1e-5f ? dir / len : Vector3(0.0f);
    Release();
    if (fridge) fridge->IsClosed = true;
    TakeOut(nullptr, 10.0f * dir);
}

void FridgeDragable::Update() { Step(engine::Time::deltaTime()); }

void FridgeDragable::Step(float dt) {
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    auto trans = transform();
    if (!touch) {
        const Vector3 p = trans->localPosition();
        // Covers a third of the remaining way at 1/60 s; the clamp stops a frame over 0.05 s from
        // overshooting the slot.
        const Vector3 n = p + (Vector3(0.0f) - p) * engine::Mathf::Clamp01(20.0f * dt);
        trans->SetLocalPosition(n);
        const float d = glm::length(n);
        // Sounds only on the step that crosses 0.2 from outside: let go 3 units away, the item
        // passes 2, 1.33 and so on, and plays once. An item at rest stays silent.
        if (d < 0.2f && prevDistanceToOrigin >= 0.2f) PlayHubEffect("FridgePutBackFood");
        prevDistanceToOrigin = d;
        return;
    }
    if (touch->Ended()) return; // the release is the touch handler's
    auto fridge = fridgeController_.Lock();
    const Vector3 q = TouchPoint(*touch);
    if (drag.state == DragState::LIMITED) {
        // Read before Hold, so the case below judges by the state the press had when the frame
        // began.
        const bool wasLongPressing = drag.longPressing;
        switch (drag.Hold({q.x, q.y}, engine::Time::time())) {
        case ItemDrag::Step::WentFull:
            // A sideways move takes the item out from under its slot; the held press leaves it
            // there. Either way the fridge lets go of the finger.
            if (wasLongPressing && std::abs(q.x - orgTouchPos.x) > 1.0f) transform()->SetParent(trans->root(), true);
            if (fridge) fridge->LoseScrollTouch();
            break;
        // takeDrag empties touch, which the code below dereferences, so the step must end here.
        case ItemDrag::Step::HandedOver: return;
        case ItemDrag::Step::None:
            if (!drag.longPressing && TouchOutsideFridgeFilter(*touch)) {
                SetFullDrag();
                if (fridge) fridge->LoseScrollTouch();
            }
            break;
        }
        // A LIMITED item stays in place; one that went FULL in this frame falls through and starts
        // following at once.
        if (drag.state == DragState::LIMITED) return;
    }
    // FULL: an item still under its slot (a held press) comes out from under it as the finger
    // leaves the fridge; it follows the finger above the door and, past the fridge's right edge,
    // becomes a kitchen food under the same finger.
    if (trans->parent() == originalParentTransform_ && TouchOutsideFridgeFilter(*touch)) {
        SetFullDrag();
        if (fridge) fridge->LoseScrollTouch();
    }
    auto fc = FoodController::Instance();
    const float y = q.y + (fc ? fc->liftOffset : 0.0f);
    const Vector3 p = trans->position();
    const Vector3 target(q.x, y, -1.5f);
    const Vector3 n = p + (target - p) * engine::Mathf::Clamp01(10.0f * dt);
    trans->SetPosition(n);
    if (fridge) renderQueue = fridge->FoodDragRenderQueue();
    const Vector3 movement(q.x - prevPos.x, y - prevPos.y, 0.0f);
    // The lifted target is stored, so between two FULL frames the lift cancels out and movement is
    // the finger's own step.
    prevPos = target;
    if (fridge && fridge->FridgeArea) {
        const auto bounds = fridge->FridgeArea->bounds();
        // Tests the item, which lags behind the finger: with the area's centre at x 5 and half
        // width 4, it must itself pass 9.
        if (n.x > bounds.center.x + bounds.extents.x) {
            // The touch is copied, then cleared, so the new food alone holds the finger. The
            // item's own Release is not used, as it would put the item back under its slot before
            // SpawnFood reads its position.
            STTouchRef carrying = touch;
            touch = nullptr;
            drag.Release();
            TakeOut(carrying, FlickVelocity(dt, movement));
        }
    }
}

} // namespace Brasko
