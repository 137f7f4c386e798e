// The food drag: pick-up, the mouse joint, pinching, sticking, release and the cut's hand-over.
#include "games/cooking/food/FoodDrag.h"

#include "games/cooking/food/DragJoint.h"
#include "games/cooking/food/EaterHooks.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodToolContext.h"
#include "games/cooking/kit/ParticleHub.h"
#include "games/cooking/kit/TouchManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace Brasko {

using NativeBox2D::B2D;

namespace {

// Ties fingers to food, from the press to the drop. A press claims the finger, Update makes the
// mouse joint once the lifting delay is over and then moves its target, and the release joins the
// food to another one or just lets go. While the food is held, reported fixture pairs are
// collected and tested for overlap, which decides whether an attach starts. TakeTouch is the other
// way in: a cut or a pinch passes on a finger that is already down. The set here records the
// FoodFinger objects that exist, so Carried can recognise a touch's payload.
std::unordered_set<const void*>& LiveFingers() {
    static std::unordered_set<const void*> live;
    return live;
}

float ToolGroundDepth() {
    const FoodToolSettings* tool = FoodToolContext::Tool();
    return tool ? tool->GroundDepth : 0.0f;
}

float DragLiftingDelay() {
    auto fc = FoodController::Instance();
    return fc ? fc->LiftingDelay : 0.0f;
}

// Distance from a point to the line through a along direction d (to a when d has no length).
float DistanceToLine(const engine::Vector3& p, const engine::Vector3& a, const engine::Vector3& d) {
    const float len = glm::length(d);
    if (len <= 0.0f) return glm::length(p - a);
    // With a unit direction, the cross product's length is the part of p - a at right angles to
    // the line: (3, 4, 0) against the x axis gives 4.
    return glm::length(glm::cross(d / len, p - a));
}

} // namespace

// --- What a finger carries ---

FoodFinger::FoodFinger(FoodGameObject* f)
    : food(f && f->gameObject() ? f->gameObject()->GetComponent<FoodGameObject>() : nullptr) {
    LiveFingers().insert(this);
}

FoodFinger::~FoodFinger() { LiveFingers().erase(this); }

FoodGameObject* FoodFinger::Carried(const GamesKit::Zuduze::STTouch& touch) {
    const void* p = touch.UserData.get();
    // UserData is an untyped pointer, so the cast is made only for an address found in the live
    // set; any other payload reads as no food.
    if (!p || !LiveFingers().count(p)) return nullptr;
    const auto* finger = static_cast<const FoodFinger*>(p);
    return finger->food ? finger->food.get() : nullptr;
}

void FoodFinger::Carry(GamesKit::Zuduze::STTouch& touch, FoodGameObject* food) {
    // Each carry makes a new FoodFinger, whose constructor enters it in the live set; a null food
    // clears the payload.
    touch.UserData = food ? std::make_shared<FoodFinger>(food) : nullptr;
}

// --- Life ---

void FoodDrag::Awake() {
    // Start calls Awake again, so the flag stops the handlers from being added twice. It stays
    // false when no FoodGameObject was found, which lets that second call try again.
    if (subscribed_) return;
    if (auto fgo = GetComponent<FoodGameObject>()) {
        auto self = SelfRef<FoodDrag>();
        fgo->OnPinch.push_back([self] {
            if (self) self->OnPinch();
        });
        fgo->OnCut.push_back([self](const engine::Plane& cut, const FoodSlicerOutput& output) {
            if (self) self->OnCut(cut, output);
        });
        subscribed_ = true;
    }
}

void FoodDrag::Start() {
    if (startedDrag_) return;
    startedDrag_ = true;
    Awake();
    if (auto fgo = GetComponent<FoodGameObject>()) foodGo_ = fgo.get();
    // CreateJoint gives up without a native body, so the body is started before a waiting touch is
    // served below.
    if (foodGo_ && foodGo_->body) foodGo_->body->Start();
    startTime = engine::Time::time();
    thisAttachingFixures.assign(MAX_FIXTURE_COUNT, nullptr);
    otherAttachingFixures.assign(MAX_FIXTURE_COUNT, nullptr);
    if (auto touches = DedozaZazad::Instance()) {
        touches->AddTouchDelegate({this, &FoodDrag::OnTouch}, TouchPriority::FOOD);
        registered_ = true;
    }
    // A finger handed over by TakeTouch before this component started gets its joint here; later
    // ones get it in Update.
    if (waitingTouch) {
        CreateJoint(pendingCenter_);
        const FoodToolSettings* tool = FoodToolContext::Tool();
        auto fc = FoodController::Instance();
        // A sixth of the controller's lift, as a positive amount: a liftOffset of 1.5 gives 0.25.
        currentLiftOffset = tool && tool->AllowLiftOffset && fc ? std::fabs(fc->liftOffset / 6.0f) : 0.0f;
        waitingTouch = false;
    }
}

void FoodDrag::OnDestroy() {
    if (registered_)
        if (auto touches = DedozaZazad::Instance()) touches->RemoveTouchDelegate({this, &FoodDrag::OnTouch});
    registered_ = false;
    DestroyJoint();
    // The finger is free again: what it carried goes, it stays unclaimed.
    for (STTouchRef* t : {&touch, &pinchTouch})
        if (*t && FoodFinger::Carried(**t) == foodGo_) (*t)->UserData = nullptr;
    touch = pinchTouch = prevTouch = nullptr;
    firstTouchFoodInstance = nullptr;
}

// --- Fingers ---

engine::Vector3 FoodDrag::PointOf(const GamesKit::Zuduze::STTouch& t) {
    return t.ScreenPositionAtDepthOnPlane(ToolGroundDepth());
}

engine::Vector3 FoodDrag::Position() const { return touch ? PointOf(*touch) : engine::Vector3(0.0f); }

float FoodDrag::DistanceToTouch(const engine::Vector3& position) const { return glm::length(Position() - position); }

engine::Vector2 FoodDrag::LinearVelocity() const {
    // The two fallbacks differ: no food or body component answers (1, 1), while a body component
    // without a native body answers zero.
    if (!foodGo_ || !foodGo_->body) return {1.0f, 1.0f};
    B2Handle b = foodGo_->NativeBody();
    if (!b) return {0.0f, 0.0f};
    B2Vec2 v{};
    B2D::GetLinearVelocity(b, &v);
    return {v.x, v.y};
}

// The first finger only claims the food here; Update makes the joint after the lifting delay. A
// press on no piece, or on one without a valid collider, leaves the touch unclaimed.
void FoodDrag::OnTouchPress(const STTouchRef& t, engine::Collider* collider) {
    if (!t) return;
    if (!foodGo_)
        if (auto fgo = GetComponent<FoodGameObject>()) foodGo_ = fgo.get();
    if (!foodGo_) return;
    if (touch) {
        // A second finger pinches a combination, where the tool lets food join.
        const FoodToolSettings* tool = FoodToolContext::Tool();
        if (pinchTouch || t == touch || !tool || !tool->AttachingFoodEnabled || t->Used) return;
        auto fc = FoodController::Instance();
        const engine::Vector3 q = PointOf(*t);
        // The second finger must land on a piece of this same food, otherwise it stays unused.
        if (!fc || !fc->HitTestPointInstance(q, foodGo_)) return;
        pinchTouch = t;
        t->Used = true;
        // Pinch compares the later gap between the fingers with this one.
        touchToPinchBaseDistance = glm::length(Position() - q);
        return;
    }
    FoodInstance* piece = foodGo_->FindFoodInstanceForCollider(collider);
    if (!piece || !piece->HasValidCollider()) return;
    touch = t;
    timeSinceTouch = 0.0f;
    t->Used = true;
    FoodFinger::Carry(*t, foodGo_);
    firstTouchPos = PointOf(*t);
    firstTouchFoodInstance = piece;
    // A finger just beside the shape grips the nearest edge on the way to its centre.
    const engine::Vector2 centre = piece->GetColliderPos();
    B2Vec2 hit{firstTouchPos.x, firstTouchPos.y};
    const bool found = piece->FixtureList && piece->FixtureCount > 0 &&
                       B2D::B2D_RayCastFixtureList(reinterpret_cast<B2Handle>(piece->FixtureList), piece->FixtureCount,
                                                   {firstTouchPos.x, firstTouchPos.y}, {centre.x, centre.y}, hit);
    const engine::Vector3 grip = found ? engine::Vector3(hit.x, hit.y, firstTouchPos.z) : firstTouchPos;
    // CreateJoint adds this offset back to firstTouchPos. With the finger at x = 2 and the edge at
    // 1.5 it is -0.5, so the joint grips at 1.5; when the ray finds no edge it is zero.
    touchToColliderInitialVector = grip - firstTouchPos;
    attachToCenter = false;
}

// Takes over a finger that is already down. The waiting flag makes the next Update, or Start if
// that has not run yet, create the joint without sitting out the lifting delay first.
void FoodDrag::TakeTouch(const STTouchRef& t, bool connectToCenter) {
    if (!t) return;
    touch = t;
    timeSinceTouch = 0.0f;
    if (!foodGo_)
        if (auto fgo = GetComponent<FoodGameObject>()) foodGo_ = fgo.get();
    if (!foodGo_) return;
    const engine::Vector3 p = PointOf(*t);
    firstTouchFoodInstance = foodGo_->GetFoodInstanceByPosition(p.x, p.y);
    waitingTouch = true;
    pendingCenter_ = attachToCenter = connectToCenter;
    FoodFinger::Carry(*t, foodGo_);
    if (!connectToCenter) {
        firstTouchPos = p;
        touchToColliderInitialVector = engine::Vector3(0.0f);
        // Keeps the joint's target right at the finger, so a piece taken over in mid-stroke does
        // not jump up by the lift; ReleaseTouch switches it off again.
        ignoreLifting = true;
    }
}

void FoodDrag::CreateJoint(bool connectToCenter) {
    if (!foodGo_ || !touch) return;
    B2Handle b = foodGo_->NativeBody();
    B2DWorld* w = B2DWorld::Instance();
    world_ = w ? w->World() : nullptr;
    if (!b || !world_) return;
    // An earlier joint and its anchor go first, so the food never hangs on two.
    DestroyJoint();
    B2Vec2 at{};
    B2D::GetPosition(b, &at);
    const engine::Vector2 bodyPos(at.x, at.y);
    engine::Vector2 target = bodyPos;
    // Without the centre option, the joint grips at the touched point, moved to the shape's edge
    // if the press was beside it.
    if (!connectToCenter) target = engine::Vector2(firstTouchPos + touchToColliderInitialVector);
    currentOffset = target - bodyPos;
    currentOffsetRot = foodGo_->transform()->eulerAngles().z;
    if (foodGo_->shape) foodGo_->shape->Start();
    // The world's anchor for this joint: a static body at the grip.
    jointPtr = CreateDragJoint(world_, b, {target.x, target.y}, mouseBody_);
    // The loop runs over a copy, so a handler may add or remove handlers without upsetting it.
    const auto handlers = OnFoodPickup;
    for (const auto& h : handlers)
        if (h) h();
    if (auto fc = FoodController::Instance()) fc->SelectFood(foodGo_->Instance.get());
    FoodFinger::Carry(*touch, foodGo_);
}

void FoodDrag::DestroyJoint() {
    // The anchor takes its joint along; a joint that went with the food's body is never touched.
    DestroyDragJoint(world_, mouseBody_, jointPtr);
}

// With forget, the finger loses its payload and its used mark, so something else may claim it.
// Without it, the finger stays marked, as Release and OnCut want.
void FoodDrag::ReleaseTouch(bool forget) {
    if (!foodGo_) return;
    if (forget && touch) {
        touch->UserData = nullptr;
        touch->Used = false;
    }
    touch = pinchTouch = nullptr;
    firstTouchFoodInstance = nullptr;
    DestroyJoint();
    // A body whose object is already being destroyed is left alone.
    if (!foodGo_->destroying)
        if (B2Handle b = foodGo_->NativeBody()) B2D::SetGravityScale(b, 1.0f);
    ignoreLifting = false;
    waitingTouch = false;
    // Called last, when the touch and the joint are already cleared, so handlers see a drag that
    // holds nothing.
    const auto handlers = OnFoodDroped;
    for (const auto& h : handlers)
        if (h) h();
}

// A quieter stop than ReleaseTouch: the drop handlers are not called, and neither the finger's
// payload nor the gravity scale is reset.
void FoodDrag::Disable() {
    touch = pinchTouch = nullptr;
    ignoreLifting = false;
    DestroyJoint();
    SetEnabled(false);
}

// --- Each frame ---

void FoodDrag::Update() {
    if (!touch || !foodGo_) {
        prevTouch = touch;
        return;
    }
    const float delay = DragLiftingDelay();
    timeSinceTouch += engine::Time::deltaTime();
    // Handed-over fingers get their joint ahead of the delay test, and the existing joint then
    // skips the normal pick-up below.
    if (waitingTouch && startedDrag_) {
        CreateJoint(pendingCenter_);
        waitingTouch = false;
    }
    const engine::Vector3 p = Position();
    if (timeSinceTouch >= delay && !jointPtr) {
        CreateJoint(false);
        const FoodToolSettings* tool = FoodToolContext::Tool();
        auto fc = FoodController::Instance();
        currentLiftOffset = 0.0f;
        if (tool && tool->AllowLiftOffset && fc && foodGo_->colBox) {
            const float cy = foodGo_->colBox->bounds().center.y;
            // The share of the lift grows with the finger's height against the box centre: none at
            // 2 units below it, half at the centre, all of it from 2 units above.
            currentLiftOffset = std::clamp((p.y - (cy - 2.0f)) * 0.25f, 0.0f, 1.0f) * fc->liftOffset;
        }
        // The finger may have moved during the delay, so the piece under it is looked up again;
        // Pinch works from this piece.
        firstTouchFoodInstance = foodGo_->GetFoodInstanceByPosition(p.x, p.y);
        foodGo_->SelectPop();
    }
    if (timeSinceTouch < delay || !touch) {
        prevTouch = touch;
        return;
    }
    if (foodGo_->IsInteractable()) {
        if (pinchTouch) Pinch(p);
        // Pinch passes the fingers on when it separates a piece, so the touch is tested again
        // before sticking.
        if (touch) Stick();
    }
    B2Handle b = foodGo_->NativeBody();
    if (b) {
        // Spin damping: the turn eases back towards upright.
        const float w = B2D::GetAngularVelocity(b);
        float a = -w * 57.29578f;
        a = std::fmod(a, 360.0f);
        if (a > 180.0f) a -= 360.0f;
        if (a <= -180.0f) a += 360.0f;
        const float k = std::clamp(10.0f * engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
        // Blending w towards -w by k scales it by 1 - 2k: with a fixed step of 0.02 s, k is 0.2
        // and 2 rad/s becomes 1.2. Above about 3.14 rad/s the wrap to half a turn changes the
        // goal, so 4 rad/s only drops to about 3.66.
        B2D::SetAngularVelocity(b, w + k * (a / 57.29578f - w));
    }
    if (jointPtr) {
        const engine::Vector2 target =
            ignoreLifting ? engine::Vector2(p) : engine::Vector2(p.x, p.y + currentLiftOffset);
        B2D::MouseJointSetTarget(jointPtr, {target.x, target.y});
    }
    // With no tool and after the first second, food with a physicsFactor below 0.95 has its body
    // set to the transform's place and angle; dividing by 57.29578 turns degrees into radians.
    if (b && foodGo_->physicsFactor < 0.95f && engine::Time::time() - startTime > 1.0f && !FoodToolContext::Tool()) {
        const engine::Vector3 at = foodGo_->transform()->position();
        B2D::SetTransform(b, {at.x, at.y}, foodGo_->transform()->eulerAngles().z / 57.29578f);
    }
    // The eat step: held at the eater's open mouth for more than 3 s, the food is eaten there.
    if (foodGo_ && EaterHooks::AskAnticipateEating(*foodGo_, p)) {
        const float now = engine::Time::time();
        // Zero means no wait is running. A single frame in which the eater does not answer yes
        // resets it, so the 3 seconds must be unbroken, and they start over after an eat request.
        if (eatWaitStart_ <= 0.0f) {
            eatWaitStart_ = now;
        } else if (now - eatWaitStart_ > 3.0f) {
            eatWaitStart_ = 0.0f;
            EaterHooks::AskEat(*foodGo_, p);
        }
    } else {
        eatWaitStart_ = 0.0f;
    }
    // The finger's travel since the last full update; Release joins food only when it is below 1,
    // so a quick flick does not attach.
    prevMouseMovement = glm::length(p - prevMouseTouch);
    prevMouseTouch = p;
    prevTouch = touch;
}

// Separates a piece once the finger gap has changed by more than the minimum, in either direction.
// From a starting gap of 3 with a minimum of 1, a gap of 4.5 or 1.5 triggers it and 3.8 does not.
void FoodDrag::Pinch(const engine::Vector3& p) {
    auto fc = FoodController::Instance();
    FoodInstance* first = firstTouchFoodInstance;
    const engine::Vector3 q = PointOf(*pinchTouch);
    const float minimum = fc ? fc->MinDistanceToSeparate : 1.0f;
    if (!first || std::fabs(glm::length(q - p) - touchToPinchBaseDistance) <= minimum ||
        first->AttachmentPoints.empty())
        return;
    auto collider = first->GetCollider();
    const engine::Vector3 c = collider ? collider->bounds().center : engine::Vector3(first->GetColliderPos(), 0.0f);
    FoodGameObject* o = first->TreeObject();
    const engine::Matrix4x4 L = o ? o->transform()->localToWorldMatrix() : engine::Matrix4x4(1.0f);
    FoodAttachmentPoint* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& point : first->AttachmentPoints) {
        if (point->IsFree()) continue;
        // The point goes from the piece's own space through the food object's into the world,
        // where the fingers are measured.
        const engine::Vector3 at = engine::MultiplyPoint3x4(L * first->objectTransform, point->localPosition);
        // Measured to the whole line through the piece's centre and the second finger, so the
        // occupied point closest to the pull's direction wins, on either side of the centre.
        const float d = DistanceToLine(at, c, q - c);
        if (d < best) {
            best = d;
            nearest = point.get();
        }
    }
    STTouchRef second = pinchTouch;
    // Cleared before detaching, so one pinch gesture makes at most one attempt; the local copy
    // keeps the touch for the hand-over.
    pinchTouch = nullptr;
    if (!nearest) return;
    FoodInstance* z = first->DettachAttachment(nearest, touch, second);
    // When the returned piece is the one held first, this drag goes on with the second finger,
    // gripping at the centre.
    if (z == first) TakeTouch(second, true);
}

void FoodDrag::Stick() {
    auto fc = FoodController::Instance();
    // With no reported pairs, with attaching ignored or while floating, a started attach is
    // cancelled and the frame count begins again.
    if (attachingFixuresCount == 0 || ignoreAttaching || foodGo_->floating) {
        if (foodGo_->attaching) foodGo_->CancelAttach(true);
        attachFrames = 0;
        return;
    }
    if (CheckOverLaps()) {
        if (!foodGo_->attaching) {
            ++attachFrames;
            // Any frame without overlap zeroes the count, so contact must last SnapingDelayFrames
            // updates in a row, 15 by default. As the test is "at least", food that is not
            // attachable yet is asked again on each further frame.
            if (attachFrames >= (fc ? fc->SnapingDelayFrames : 15) && foodGo_->IsAttachable()) foodGo_->StartAttach();
        }
    } else {
        foodGo_->CancelAttach(true);
        attachFrames = 0;
        thisAttachingFixure = otherAttachingFixure = nullptr;
    }
}

void FoodDrag::StopAttaching() {
    attachFrames = 0;
    thisAttachingFixure = otherAttachingFixure = nullptr;
}

// Only stores the pair; whether the two fixtures really overlap is tested later, when Stick runs
// from Update.
void FoodDrag::OnCollidingWithFood(B2Handle own, B2Handle other) {
    const FoodToolSettings* tool = FoodToolContext::Tool();
    if (!tool || !tool->AttachingFoodEnabled) return;
    if (thisAttachingFixures.size() < MAX_FIXTURE_COUNT) {
        thisAttachingFixures.assign(MAX_FIXTURE_COUNT, nullptr);
        otherAttachingFixures.assign(MAX_FIXTURE_COUNT, nullptr);
    }
    const int frame = engine::Time::frameCount();
    // A batch restarts when it is full, which keeps the index inside the arrays, or 5 frames after
    // it began: one started at frame 100 collects through 104, and a pair at 105 goes to index 0.
    if (attachingFixuresCount > MAX_FIXTURE_COUNT - 1 || frame - lastAttachingFrameCount >= 5) {
        attachingFixuresCount = 0;
        lastAttachingFrameCount = frame;
    }
    thisAttachingFixures[static_cast<size_t>(attachingFixuresCount)] = own;
    otherAttachingFixures[static_cast<size_t>(attachingFixuresCount)] = other;
    ++attachingFixuresCount;
    lastAttachTime = engine::Time::time();
}

bool FoodDrag::CheckOverLaps() {
    for (int i = 0; i < attachingFixuresCount && i < static_cast<int>(thisAttachingFixures.size()); ++i) {
        B2Vec2 a{}, b{};
        const auto k = static_cast<size_t>(i);
        // The first overlapping pair wins. Its points and fixtures are stored together, because
        // Release finds both pieces from them.
        if (B2D::TestOverLapFixtures(thisAttachingFixures[k], otherAttachingFixures[k], &a, &b)) {
            thisAttachPoint = {a.x, a.y};
            otherAttachPoint = {b.x, b.y};
            thisAttachingFixure = thisAttachingFixures[k];
            otherAttachingFixure = otherAttachingFixures[k];
            return true;
        }
    }
    return false;
}

void FoodDrag::OnTouch(const GamesKit::Zuduze::STTouchList&) {
    // The list is not read, as the drag watches only the touch it holds.
    if (!touch || !touch->Ended()) return;
    Release();
}

// Settles a pending attach first and lets go afterwards, so the drop handlers run when the join is
// already made or cancelled.
void FoodDrag::Release() {
    auto fc = FoodController::Instance();
    if (foodGo_ && fc && thisAttachingFixure && foodGo_->attaching && !ignoreAttaching && prevMouseMovement < 1.0f) {
        // The attached piece is looked up within this food and the receiver within the other one,
        // each at its own contact point.
        FoodInstance* attached = fc->HitTestPointInstance(engine::Vector3(thisAttachPoint, 0.0f), foodGo_);
        FoodGameObject* other = fc->GetFoodGoByFixture(otherAttachingFixure);
        FoodInstance* receiver =
            other ? fc->HitTestPointInstance(engine::Vector3(otherAttachPoint, 0.0f), other) : nullptr;
        if (!attached || !receiver || foodGo_->floating || other->floating) {
            foodGo_->CancelAttach(true);
        } else if (attached->rootFoodInstance == receiver->rootFoodInstance) {
            // Both pieces already share a root, so there is nothing to join and only the flag is
            // cleared.
            foodGo_->attaching = false;
        } else {
            const float angle = foodGo_->NativeBody() ? B2D::GetAngle(foodGo_->NativeBody()) : 0.0f;
            // Halfway between the contact points: (2, 0) and (3, 0) join at (2.5, 0).
            const engine::Vector2 joint = 0.5f * (thisAttachPoint + otherAttachPoint);
            fc->AttachFoodToFood(receiver, attached, joint, angle);
            if (auto hub = ParticleHub::Instance()) hub->FireEffect(hub->CombineEffect, engine::Vector3(joint, 0.0f));
            if (foodGo_) foodGo_->ConfirmAttach();
        }
    }
    ignoreAttaching = false;
    attachFrames = 0;
    thisAttachingFixure = otherAttachingFixure = nullptr;
    attachingFixuresCount = 0;
    ReleaseTouch(false);
}

// Decides which half the finger stays with after a cut, and passes it to the new half's drag if
// that is the one under it.
void FoodDrag::OnCut(const engine::Plane& cut, const FoodSlicerOutput& output) {
    if (!prevTouch || !output.oldFoodInstance || !output.newFoodInstance) return;
    // The event's plane faces the stroke's left; half A lies on its other side.
    const bool onA = cut.GetDistanceToPoint(PointOf(*prevTouch)) < 0.0f;
    // This object kept half A unless half A is the new piece. A finger at distance -0.4 is on A;
    // if A is the new piece, the two flags differ and the finger moves over.
    const bool keptA = output.rootFoodA != output.newFoodInstance;
    if (keptA == onA) return;
    FoodGameObject* other =
        output.newFoodInstance->rootFoodInstance ? output.newFoodInstance->rootFoodInstance->Object : nullptr;
    auto* drag = other ? dynamic_cast<FoodDrag*>(other->drag.get()) : nullptr;
    if (!drag) return;
    STTouchRef finger = prevTouch;
    // The finger keeps its used mark while this drag lets go, and TakeTouch then replaces its
    // payload with the new half, gripped where the finger is.
    ReleaseTouch(false);
    drag->TakeTouch(finger, false);
}

} // namespace Brasko
