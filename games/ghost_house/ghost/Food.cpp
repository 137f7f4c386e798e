// Food items and the bowls that hand them out.
#include "games/ghost_house/ghost/Food.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/ghost/GhostEvents.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/TouchInputParser.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Wispen {

// [SECTION] Food ---------------------------------------------------------------------------------

void FoodContainer::OnEnable() {
    // Each of these events makes the food let go as a forced release. A food that is neither
    // touched nor dragged ignores them.
    for (const char* e : {GhostEvents::VisibleBigBoo, Events::HiddenBigBoo, GhostEvents::OmNomNom, Events::Listen})
        AddListener<>(e, [this] { ForceRelease(); });
    AddListener<engine::Transform*, float>(GhostEvents::SpotPosition,
                                           [this](engine::Transform*, float) { ForceRelease(); });
    StartCoroutine("FindGhost", FindGhost());
}

void FoodContainer::OnDisable() {
    RemoveAllListeners();
    // touchingFoods is static and holds raw pointers, so a food that is switched off has to take
    // itself out.
    std::erase(touchingFoods, this);
}

void FoodContainer::OnDestroy() {
    // (gone while dragged: the mouth closes once nothing is dragged any more)
    const bool was = std::find(touchingFoods.begin(), touchingFoods.end(), this) != touchingFoods.end();
    std::erase(touchingFoods, this);
    if (was && touchingFoods.empty()) Messenger::Broadcast(GhostEvents::CloseMouth);
}

// Looks for the ghost every 0.1 seconds and ends once GhostContainer::Awake has set the instance,
// so the food may be enabled before the ghost exists.
engine::Routine FoodContainer::FindGhost() {
    while (!ghost) {
        ghost = GhostContainer::instance;
        if (ghost) break;
        co_await engine::WaitForSeconds(0.1f);
    }
}

void FoodContainer::Start() {
    myTransform = transform().get();
    scaleOnTouch = std::make_unique<ScaleOnTouch>(myTransform, scaleOnTouchSpeed);
    defaultScale = myTransform->localScale();
    scaleOnTouch->SetScale(defaultScale);
    feedingArea = GetCBArea("FeedArea");
    // A new food starts with a body and so falls at once; the first successful TryMove takes the
    // body away again.
    AddRigidBody();
    movementComponent = std::make_unique<MoveSmooth>(myTransform, moveSpeed, destinationReachedOffset, onHoldOffsetMax,
                                                     onHoldOffsetMin, false);
    touchInputParser = GetComponent<TouchInputParser>().get();
    if (!touchInputParser) return;
    // Picking only changes the scale. The food counts as dragged, and the ghost opens its mouth,
    // from the first move that the movement component accepts.
    touchInputParser->OnPick = [this](const VirtualTouch::VTouchPtr&, bool) { SetMaxScale(); };
    touchInputParser->OnHold = [this](const VirtualTouch::VTouchPtr& t, bool) { TryMove(t); };
    touchInputParser->OnMove = [this](const VirtualTouch::VTouchPtr& t, bool) { TryMove(t); };
    touchInputParser->OnRelease = [this](const VirtualTouch::VTouchPtr&, bool) { OnRelease(false); };
    touchInputParser->OnForceRelease = [this](const VirtualTouch::VTouchPtr&, bool) { OnRelease(true); };
}

// Being dragged is kept nowhere but in the shared list, so each path that ends a drag has to erase
// the food from it.
bool FoodContainer::dragged() const {
    return std::find(touchingFoods.begin(), touchingFoods.end(), this) != touchingFoods.end();
}

void FoodContainer::ForceRelease() {
    // While a finger is on the food the release goes through the touch parser, whose
    // forced-release callback Start set to OnRelease(true). A food still listed as dragged without
    // a touch is released directly.
    if (touchInputParser && touchInputParser->IsTouching()) touchInputParser->ForceRelease();
    else if (dragged()) OnRelease(true);
}

void FoodContainer::FixedUpdate() {
    // The mover and the 2D body would both set the position, so the mover runs only while there is
    // no body. Any flight to a target therefore needs RemoveRigidBody first.
    if (movementComponent && !myRigidbody) movementComponent->MoveLoop(engine::Time::fixedDeltaTime());
    if (scaleOnTouch) scaleOnTouch->ScaleLoop(engine::Time::fixedDeltaTime());
}

void FoodContainer::Update() {
    if (m_Leaving) return;
    auto cam = engine::Camera::main();
    if (!cam) return;
    auto renderer = gameObject()->GetComponentInChildren<engine::Renderer>();
    if (!renderer) return;
    const engine::Bounds b = renderer->bounds();
    const engine::Vector3 lo = cam->WorldToViewportPoint(b.min()), hi = cam->WorldToViewportPoint(b.max());
    // The viewport runs from 0 to 1 on both axes and the food goes only when its bounds are wholly
    // outside: spanning x from 0.9 to 1.1 it stays, from 1.05 to 1.25 it is destroyed.
    if (hi.x < 0 || lo.x > 1 || hi.y < 0 || lo.y > 1) {
        // Released as forced, so the mouth can close but no feeding is tried with a food that is
        // about to be destroyed.
        if (dragged()) OnRelease(true);
        m_Leaving = true;
        engine::Object::Destroy(gameObject());
    }
}

void FoodContainer::SetMaxScale() {
    scaleOnTouch->SetScale(touchScale);
    // Stopping the earlier wait gives each new pick the full bounce time at touchScale; with the
    // defaults that is 1.2 for 0.2 seconds, then 1.1.
    StopCoroutine("SetHoldScaleDelayed");
    StartCoroutine("SetHoldScaleDelayed", SetHoldScaleDelayed());
}

engine::Routine FoodContainer::SetHoldScaleDelayed() {
    co_await engine::WaitForSeconds(scaleBounceTime);
    if (scaleOnTouch) scaleOnTouch->SetScale(holdScale);
}

void FoodContainer::TryMove(const VirtualTouch::VTouchPtr& touch) {
    if (!movementComponent || !movementComponent->TryMove(touch)) return;
    // Tested before this food is added to the list, so only the first dragged food opens the
    // mouth. A second one dragged at the same time joins silently.
    if (touchingFoods.empty()) Messenger::Broadcast(GhostEvents::OpenMouth);
    if (!dragged()) touchingFoods.push_back(this);
    RemoveRigidBody();
}

// Ends a drag in one of three ways: the food flies to a ghost ready to eat, flies to the dog, or
// gets its body back and falls. A forced release can only end in the fall.
void FoodContainer::OnRelease(bool forced) {
    const bool was = dragged();
    std::erase(touchingFoods, this);
    // Closes the mouth only when the last dragged food is let go: with two in hand, releasing one
    // leaves a list of one and the mouth stays open.
    if (was && touchingFoods.empty()) Messenger::Broadcast(GhostEvents::CloseMouth);
    // (the ghost of the running scene: one found earlier may be gone)
    ghost = GhostContainer::instance;
    if (!forced && feedingArea && ghost) {
        const engine::Vector3 g = ghost->transform()->position();
        // The feeding area belongs to the food, so the test is whether the ghost's position lies
        // inside the food's own area. The ghost comes before the dog when both are in it.
        if (feedingArea->Contains(g.x, g.y) && ghost->IsEatReady()) {
            GhostContainer::listenReady = false;
            RemoveRigidBody();
            movementComponent->ForceMovePos(g, 0);
            movementComponent->OnDestinationKindOfReached = [this] {
                movementComponent->OnDestinationKindOfReached = nullptr;
                Messenger::Broadcast<FoodType>(GhostEvents::EatIt, foodType);
                Leave(false);
            };
            // Sent at the release, when the flight begins; EatIt, which makes the ghost eat,
            // follows only when the food arrives.
            Messenger::Broadcast(Events::StartEatingProcess);
            return;
        }
    }
    // The dog is looked up by tag at each release, and only in this one room. Its flight ends in
    // DogTreat instead of EatIt, so the ghost gets no power-up.
    if (!forced && feedingArea && RoomsHandler::CurrentRoomName() == RoomsHandler::STAIRS_WEST) {
        if (auto dog = engine::GameObject::FindWithTag("Dog")) {
            const engine::Vector3 d = dog->transform()->position();
            if (feedingArea->Contains(d.x, d.y)) {
                RemoveRigidBody();
                movementComponent->ForceMovePos(d, 0);
                movementComponent->OnDestinationKindOfReached = [this] {
                    movementComponent->OnDestinationKindOfReached = nullptr;
                    Leave(true);
                };
                return;
            }
        }
    }
    AddRigidBody();
    if (scaleOnTouch) scaleOnTouch->SetScale(defaultScale);
    // Drops the arrival callback of any earlier flight, so that a food now falling is not counted
    // as eaten.
    if (movementComponent) movementComponent->OnDestinationKindOfReached = nullptr;
}

void FoodContainer::Leave(bool broadcastDog) {
    // m_Leaving is shared with Update, so arriving at a target and leaving the view cannot both
    // dispose of the food.
    if (m_Leaving) return;
    m_Leaving = true;
    if (broadcastDog) Messenger::Broadcast(GhostEvents::DogTreat);
    engine::Object::Destroy(gameObject());
}

void FoodContainer::AddRigidBody() {
    // A tap that never became a drag reaches OnRelease with the body still on, so adding has to do
    // nothing then.
    if (myRigidbody) return;
    myRigidbody = gameObject()->AddComponent<engine::Rigidbody2D>();
    myRigidbody->SetGravityScale(gravityScale);
    myRigidbody->SetMass(mass);
}

void FoodContainer::RemoveRigidBody() {
    if (!myRigidbody) return;
    // Removed at once, so the body is gone before the mover takes over. The reference is cleared
    // as well, since falling() and FixedUpdate test it.
    engine::Object::DestroyImmediate(myRigidbody);
    myRigidbody = nullptr;
}

// [SECTION] Bowls --------------------------------------------------------------------------------

void BowlContainer::Start() {
    myTransform = transform().get();
    // (a bowl given no animations has no animator below it, and needs no players)
    if (idleAnimations && !idleAnimations->empty())
        idleAnimator = std::make_unique<AnimateQueued>(idleAnimations, myTransform, true);
    if (onAnimations && !onAnimations->empty())
        onAnimator = std::make_unique<AnimateQueued>(onAnimations, myTransform, false);
    touchInputParser = GetComponent<TouchInputParser>().get();
    if (touchInputParser) touchInputParser->OnPick = [this](const VirtualTouch::VTouchPtr& t, bool) { OnPick(t); };
    if (idleAnimator && idleAnimator->HasAnimations()) idleAnimator->Animate(0);
}

void BowlContainer::OnEnable() {
    // Two events shut the bowl to touches and StartRunningOut opens it again. The flag is simply
    // set, so one opening undoes any number of closings.
    AddListener<>(GhostEvents::EndAllThings, [this] {
        if (touchInputParser) touchInputParser->touchBusy = true;
    });
    AddListener<>(Events::HiddenBigBoo, [this] {
        if (touchInputParser) touchInputParser->touchBusy = true;
    });
    AddListener<>(GhostEvents::StartRunningOut, [this] {
        if (touchInputParser) touchInputParser->touchBusy = false;
    });
}

void BowlContainer::OnDisable() { RemoveAllListeners(); }

void BowlContainer::OnPick(const VirtualTouch::VTouchPtr& touch) {
    auto cam = engine::Camera::main();
    if (!cam || !touch || !foodTemplate) return;
    // The finger gives x and y, while the depth is fixed and not taken from the bowl.
    const engine::Vector3 w = cam->ScreenToWorldPoint(touch->position);
    const float turn = static_cast<float>(engine::Random::Range(-70, 70));
    auto food =
        engine::Object::Instantiate(foodTemplate, engine::Vector3(w.x, w.y, -2.2f), engine::Quat::Euler(0, 0, turn));
    food->SetActive(true);
    ++m_HandedOut;
    m_Last = food;
    // The copy sets its touch callbacks in Start, which has not run yet, so the touch is passed on
    // for the next frame.
    if (auto parser = food->GetComponent<TouchInputParser>()) parser->MyTouchFunctionNextFrame(touch);
    // The bowl lets go of the finger, so that the food alone follows it.
    if (touchInputParser) touchInputParser->ForceRelease();
    if (onAnimator && onAnimator->HasAnimations()) {
        onAnimator->Animate(0);
        // A second pick during the animation restarts the wait; the old one would otherwise cut
        // the new animation short with the idle one.
        StopCoroutine("IdleDelayed");
        StartCoroutine("IdleDelayed", IdleDelayed(onAnimator->AnimationToPlayDuration()));
    }
}

engine::Routine BowlContainer::IdleDelayed(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (idleAnimator && idleAnimator->HasAnimations()) idleAnimator->Animate(0);
}

} // namespace Wispen
