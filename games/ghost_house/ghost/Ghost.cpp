// The ghost's set-up, its events, movement, hiding and peeking, doors, hot spots, being spotted,
// the snake's scare, listening, hints and the end of a session.
#include "games/ghost_house/ghost/Ghost.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/base/Statics.h"
#include "games/ghost_house/ghost/Food.h"
#include "games/ghost_house/ghost/GhostEvents.h"
#include "games/ghost_house/ghost/ZoomOnBooCamera.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/RoomCameras.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/house/Spawner.h"
#include "games/ghost_house/kit/DepthHandler.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/kit/TouchInputParser.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Wispen {

namespace {
const bool kReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "ghost: the ghost and what it holds", [] { GhostContainer::ResetStatics(); });

std::vector<engine::Ref<engine::Renderer>> RenderersOf(engine::GameObject& go) {
    return go.GetComponentsInChildren<engine::Renderer>(true);
}
} // namespace

// [SECTION] Set-up and events -------------------------------------------------------------------

void GhostContainer::Awake() {
    myTransform = transform().get();
    instance = this;
    current = this;
    listenReady = true;
    Spawner::listenReady = [] { return listenReady; };
}

void GhostContainer::ResetStatics() {
    instance = nullptr;
    current = nullptr;
    listenReady = true;
    cameFrom.clear();
    FoodContainer::touchingFoods.clear();
}

void GhostContainer::OnDestroy() {
    if (instance == this) instance = nullptr;
    if (current == this) current = nullptr;
}

void GhostContainer::OnEnable() {
    if (!myTransform) myTransform = transform().get();
    AddListeners();
    if (depthComponent) depthComponent->AddToList();
    if (!touchInputParser) touchInputParser = GetComponent<TouchInputParser>().get();
    SetTouchCallbacks();
    if (m_AnimationCut) {
        m_AnimationCut = false;
        AnimateIdle();
    }
}

void GhostContainer::OnDisable() {
    RemoveAllListeners();
    hasClimibingVictimListener = hasLeftScreenListener = false;
    if (depthComponent) depthComponent->RemoveFromList();
    if (touchInputParser) touchInputParser->OnMove = nullptr;
    // The routines that end a playing animation and a greeting stop with the ghost: it is left as
    // they would have left it, else it comes back stuck in that animation (never cheering, since
    // a cheer waits for a free ghost) or held where the greeting held it.
    if (animationBusy) {
        animationBusy = false;
        PostAnimationDelegate = nullptr;
        activeAnimator = nullptr;
        m_AnimationCut = true;
    }
    if (m_Greeted) {
        m_Greeted = false;
        if (movementComponent) movementComponent->movementAllowed = true;
        LockTouch(false);
        VirtualTouch::inputBusy = false;
    }
}

void GhostContainer::AddListeners() {
    AddListener<engine::Transform*, float>(GhostEvents::SpotPosition,
                                           [this](engine::Transform* s, float) { GetSpotted(s); });
    AddListener<engine::Transform*, float>(GhostEvents::PostSpotPosition,
                                           [this](engine::Transform* s, float d) { MoveToPostSpotPosition(s, d); });
    AddListener<bool>(Events::BooButtonPressed, [this](bool v) { OnBooButtonPressed(v); });
    AddListener<float>(Events::FadeToClear, [this](float) { ForceToDoor(); });
    AddListener<engine::Transform*, bool>(Events::GoToHotSpot,
                                          [this](engine::Transform* t, bool tut) { GoToHotSpot(t, tut); });
    AddListener<engine::Vector3, float>(Events::StartRoomTransition,
                                        [this](engine::Vector3 t, float s) { StartRoomTransition(t, s); });
    AddListener<engine::GameObject*>(Events::Spawn, [this](engine::GameObject*) { UpdateScareArea(); });
    AddListener<>(GhostEvents::GhostLockedIn, [this] { LockTouch(true); });
    AddListener<>(Events::GhostInTutorialHotspot, [this] { LockTouch(true); });
    AddListener<engine::Vector3, float>(GhostEvents::SnakeScare,
                                        [this](engine::Vector3 t, float d) { GetRektBySnake(t, d); });
    if (RoomsHandler::CurrentRoomName() == RoomsHandler::ATTIC) {
        AddListener<>(GhostEvents::ClimbingVictimLeftScreen, [this] { AnimateSuccess(); });
        hasClimibingVictimListener = true;
    } else {
        AddListener<std::string>(Events::VictimLeftScreen, [this](std::string) { AnimateSuccess(); });
        hasLeftScreenListener = true;
    }
    AddListener<>(Events::FinishedPan, [this] { GoIntoView(); });
    AddListener<bool>(GhostEvents::GiveHelp, [this](bool second) { QueueHintDisplay(second); });
    AddListener<>(GhostEvents::AtticLampTurnedOn, [this] { EnableGhost(); });
    AddListener<FoodType>(GhostEvents::EatIt, [this](FoodType t) { Eat(t); });
    AddListener<>(GhostEvents::OpenMouth, [this] { OpenMouth(); });
    AddListener<>(GhostEvents::CloseMouth, [this] { CloseMouth(); });
    AddListener<>(Events::SwitchedRoom, [this] { PostSwitchedRoom(); });
    AddListener<>(GhostEvents::StartRunningOut, [this] {
        LockTouch(false);
        AnimateIdle();
    });
    AddListener<>(GhostEvents::NormalSnakeReaction, [this] { LockTouch(false); });
    AddListener<CRoom*>(Events::PreSwitchRoom, [this](CRoom* room) {
        // The start room loads after the set-up: the ghost waits in the dark attic from the first switch.
        if (m_AwaitingStartRoom && room && room->gameObject()) {
            m_AwaitingStartRoom = false;
            if (room->gameObject()->name() == RoomsHandler::ATTIC) HideInDarkAttic();
        }
        PreSwitchRoom();
    });
    AddListener<bool>(Events::DoneFading, [this](bool black) {
        if (!black) SwitchParticles(foodstate, true);
    });
    AddListener<>(Events::StartEatingProcess, [this] { OnEatingStart(); });
    AddListener<>(Events::Listen, [this] { Listen(); });
    AddListener<>(GhostEvents::VictimCompletelySpawned, [this] { ResetListen(); });
}

void GhostContainer::SetTouchCallbacks() {
    if (!touchInputParser) return;
    touchInputParser->OnPick = [this](const VirtualTouch::VTouchPtr& t, bool) { SetMaxScale(t); };
    touchInputParser->OnHold = [this](const VirtualTouch::VTouchPtr& t, bool) { TryMove(t); };
    touchInputParser->OnMove = [this](const VirtualTouch::VTouchPtr& t, bool) {
        TryMove(t);
        PlayMoveSound();
    };
    touchInputParser->OnRelease = [this](const VirtualTouch::VTouchPtr& t, bool) { ReleaseGhost(t); };
    touchInputParser->OnForceRelease = [this](const VirtualTouch::VTouchPtr&, bool) { ForceReleaseGhost(); };
}

void GhostContainer::Start() {
    UpdateScreenBounds();
    ghostAnimInstance = GhostAnimations::Load(DeviceMemory::isLow);
    if (DeviceMemory::isLow) {
        std::vector<engine::Ref<engine::Transform>> doomed;
        std::function<void(const engine::Transform&)> walk = [&](const engine::Transform& t) {
            for (int i = 0; i < t.childCount(); ++i) {
                auto c = t.GetChild(i);
                const std::string& n = c->gameObject()->name();
                if (n.find("ChiliFloatParticles") != std::string::npos || n.find("Soap") != std::string::npos)
                    doomed.push_back(c);
                else walk(*c);
            }
        };
        walk(*myTransform);
        for (auto& t : doomed) {
            const auto drop = [&](std::vector<engine::ParticleSystem*>& list) {
                std::erase_if(list, [&](engine::ParticleSystem* p) {
                    for (auto q = p ? p->transform() : nullptr; q; q = q->parent())
                        if (q.get() == t.get()) return true;
                    return false;
                });
            };
            drop(chiliFloatParticles);
            drop(soapFloatParticles);
            if (bubbleBurstParticles && bubbleBurstParticles->transform()->IsChildOf(t.get()))
                bubbleBurstParticles = nullptr;
            engine::Object::DestroyImmediate(t->gameObject());
        }
    }
    // Without its animations the ghost still flies, hides and passes doors; it only stays still.
    if (!ghostAnimInstance) engine::Debug::LogError("GhostAnimations resource couldn't be loaded");
    defaultScale = myTransform->localScale();
    zoomComponent = GetComponent<ZoomOnBooCamera>().get();

    movementComponent = std::make_unique<MoveSmooth>(myTransform, moveSpeed, destinationReachedOffset, onHoldOffsetMax,
                                                     onHoldOffsetMin, true);
    movementComponent->OnDestinationKindOfReached = [this] { PeekOut(); };
    movementComponent->ChangedHorizontalDirectionDelegate = [this](MoveSmooth::HorizontalDirection d) {
        OnChangeHorizontalDirection(d);
    };
    moveToDoor = std::make_unique<MoveToTransform>(myTransform, movementComponent.get());
    CBArea* depthArea = GetCBAreaOptional(depthAreaTestName);
    if (!depthArea) {
        // A ghost without its own depth area sorts by a small box at its hem.
        auto area = gameObject()->AddComponent<CBArea>();
        area->areaName = depthAreaTestName;
        area->SetBox(-0.5f, 0.0f, 1.0f, 1.0f);
        area->myTransform = myTransform;
        depthArea = area.get();
    }
    depthComponent =
        std::make_unique<DepthHandler>(myTransform, depthArea, false, 0.05f, neverBehindTags, false, false);
    movementComponent->OnMovedToPos = [this](engine::Vector3) { depthComponent->DepthCollide(); };
    checkVisibilityArea = GetCBArea("CheckVisibilityArea");
    scaleOnTouch = std::make_unique<ScaleOnTouch>(myTransform, scaleOnTouchSpeed);
    scaleOnTouch->SetScale(defaultScale);
    tiltGhost = std::make_unique<TiltFromMove>(myTransform, tiltSpeed, tiltMultiplier, tiltMax);
    ghostMoveSound =
        std::make_unique<MovementSound>(myTransform, swooshSoundChangeSpeed, swooshVolumeMultiplier, swooshVolumeRange,
                                        swooshPitchRange, swooshMoveMultiplier, swooshAudioSource);
    if (swooshAudioSource) {
        swooshAudioSource->SetLoop(true);
        swooshAudioSource->Play();
    }
    movementComponent->OnMovedDelta = [this](engine::Vector3 d) {
        tiltGhost->TiltSmooth(d);
        ghostMoveSound->MoveSound(d, engine::Time::fixedDeltaTime());
        if (flyAnimator) flyAnimator->AnimateSmooth(d);
    };
    if (ghostAnimInstance) BuildPlayers();
    hideGhost = std::make_unique<DisableRenderers>(myTransform, "Particles");
    showGhost = std::make_unique<EnableRenderers>();
    m_SetUp = true;
    const std::string room = RoomsHandler::CurrentRoomName();
    if (room == RoomsHandler::ATTIC) HideInDarkAttic();
    m_AwaitingStartRoom = room.empty();
    floatParticlesDictionary = {{FoodType::CHILI, &chiliFloatParticles},
                                {FoodType::PLUM, &plumFloatParticles},
                                {FoodType::SODA, &soapFloatParticles}};
    booAnimatorDictionary = {{FoodType::CHILI, chiliBooAnimator.get()},
                             {FoodType::PLUM, plumBooAnimator.get()},
                             {FoodType::SODA, soapBooAnimator.get()}};
    for (auto* list : {&chiliFloatParticles, &plumFloatParticles, &soapFloatParticles})
        for (auto* p : *list)
            if (p) p->gameObject()->SetActive(false);
    if (bubbleBurstParticles) bubbleBurstParticles->gameObject()->SetActive(false);
    AnimateIdle();
    if (RoomsHandler::startRoom == RoomsHandler::HALLWAY_NORTH && moveToTransformName.empty() &&
        engine::GameObject::Find("HallwayNorth.Right")) {
        moveToTransformName = "HallwayNorth.Right";
        ForceToDoor();
    }
    if (!hasSetupAnimsOnce) {
        PreSwitchRoom();
        PostSwitchedRoom();
        hasSetupAnimsOnce = true;
    }
    Messenger::Broadcast(Events::ShowUIButton);
}

void GhostContainer::FixedUpdate() {
    if (movementComponent) movementComponent->MoveLoop(engine::Time::fixedDeltaTime());
    if (scaleOnTouch) scaleOnTouch->ScaleLoop(engine::Time::fixedDeltaTime());
    // Settled within reach of its target: look out from behind what covers it.
    if (movementComponent) {
        const engine::Vector3 p = myTransform->position(), t = movementComponent->target();
        if (std::abs(p.x - t.x) < destinationReachedOffset && std::abs(p.y - t.y) < destinationReachedOffset) PeekOut();
    }
}

void GhostContainer::Update() {
    if (tiltGhost) tiltGhost->TiltStep(engine::Time::deltaTime());
    HintStep();
    NotifyNearness();
    wasVisibleLastFrame = IsVisible();
    if (openMouthAudioSource && openMouthAudioSource->isPlaying() && !IsActive(openMouthAnimatorLoop.get()))
        openMouthAudioSource->Stop();
}

bool GhostContainer::IsVisible() const {
    return !isHidden && !(depthComponent && depthComponent->IsOrigoBehindOther());
}

// Tells the boo button, as it changes, whether a victim is within the boo's reach and whether
// the ghost is seen.
void GhostContainer::NotifyNearness() {
    const bool close = containsScareRect && containsScareRect->Contains();
    const int nearness = !close ? 0 : IsVisible() ? 1 : 2;
    if (nearness == m_Nearness) return;
    m_Nearness = nearness;
    const PublicDelegate& notify = nearness == 0   ? FarFromVictim
                                   : nearness == 1 ? CloseToVictimAndVisible
                                                   : CloseToVictimAndHidden;
    if (notify) notify();
}

bool GhostContainer::TouchLocked() const { return touchInputParser && touchInputParser->touchBusy; }

void GhostContainer::LockTouch(bool locked) {
    if (touchInputParser) touchInputParser->touchBusy = locked;
}

float GhostContainer::GetTouchOffset() const {
    return movementComponent ? movementComponent->GetScreenAndHeightRelativeOffset() : 0.0f;
}

void GhostContainer::PlaceAt(engine::Vector3 p) {
    if (movementComponent) movementComponent->ForcePosition(p);
    else myTransform->SetPosition(p);
    if (depthComponent) depthComponent->DepthCollide();
}

// Touch ------------------------------------------------------------------------------------------

void GhostContainer::SetMaxScale(const VirtualTouch::VTouchPtr&) {
    if (scaleOnTouch) scaleOnTouch->SetScale(touchScale);
    StopCoroutine("SetHoldScaleDelayed");
    StartCoroutine("SetHoldScaleDelayed", SetHoldScaleDelayed());
    ShowGhost();
}

engine::Routine GhostContainer::SetHoldScaleDelayed() {
    co_await engine::WaitForSeconds(scaleBounceTime);
    if (scaleOnTouch) scaleOnTouch->SetScale(holdScale);
}

void GhostContainer::TryMove(const VirtualTouch::VTouchPtr& touch) {
    if (!movementComponent || !movementComponent->TryMove(touch)) return;
    m_Dragged = true;
    if (IsActive(spottedAnimator.get())) animationBusy = false;
    StopForcingDepth();
    if (tiltGhost) tiltGhost->StopForceTilt();
    RunMoveHooks(touch);
}

void GhostContainer::ReleaseGhost(const VirtualTouch::VTouchPtr& touch) {
    m_Dragged = false;
    Messenger::Broadcast<VirtualTouch::VTouchPtr>(Events::ReleaseGhost, touch);
    PeekOut();
    StopCoroutine("SetHoldScaleDelayed");
    if (scaleOnTouch) scaleOnTouch->SetScale(defaultScale);
}

void GhostContainer::ForceReleaseGhost() {
    m_Dragged = false;
    Messenger::Broadcast(Events::GhostForceReleased);
}

void GhostContainer::ForceReleaseTouch() {
    if (touchInputParser) touchInputParser->ForceRelease();
    m_Dragged = false;
}

void GhostContainer::StopForcingDepth() {
    if (depthComponent && !RoomsHandler::IsHallwayName(RoomsHandler::CurrentRoomName()))
        depthComponent->StopForcingDepth();
}

// Peeking out --------------------------------------------------------------------------------------

void GhostContainer::PeekOut() {
    if (transitioning || m_Dragged || !depthComponent || !checkVisibilityArea) return;
    DepthHandler* h = depthComponent->GetOrigoBehindHandler();
    if (!h || !depthComponent->IsOrigoBehindOther() || h->IsTransparent()) return;
    CBArea* area = h->GetAreaTest();
    if (!area || !area->myTransform || !area->OverlapsCompletely(*checkVisibilityArea)) return;
    const engine::Vector3 g = myTransform->position();
    const engine::Vector2 points[3] = {area->GetLeft(), area->GetRight(), area->GetTop()};
    int best = 0;
    float bestD = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        const float dx = points[i].x - g.x, dy = points[i].y - g.y;
        const float d = dx * dx + dy * dy;
        if (d < bestD) {
            bestD = d;
            best = i;
        }
    }
    const engine::Vector2 p = points[best];
    if (best == 0) {
        tiltGhost->TiltSmooth(tiltMax);
        movementComponent->ForceMovePos({p.x + peekOffSet, p.y, g.z}, moveSpeed);
    } else if (best == 1) {
        tiltGhost->TiltSmooth(-tiltMax);
        movementComponent->ForceMovePos({p.x - peekOffSet, p.y, g.z}, moveSpeed);
    } else {
        MoveSmoothToPos({p.x, p.y - peekOffSet, g.z}, moveSpeed);
    }
}

void GhostContainer::MoveSmoothToPos(engine::Vector3 target, float speed) {
    if (tiltGhost) tiltGhost->StopForceTilt();
    if (movementComponent) movementComponent->ForceMovePos(target, speed);
}

engine::Vector3 GhostContainer::ClampPositionInScreen(engine::Vector3 p) const {
    p.y = p.y > 0 ? std::min(p.y, screenBounds.y) : std::max(p.y, screenBottom);
    p.x = p.x > 0 ? std::min(p.x, rightCameraEdge) : std::max(p.x, screenBounds.x);
    return p;
}

void GhostContainer::DoMoveToBooPosition() {
    isBooing = true;
    const engine::Vector3 g = myTransform->position();
    engine::Ref<engine::GameObject> nearest;
    float best = std::numeric_limits<float>::max();
    for (auto& go : engine::GameObject::FindGameObjectsWithTag("BooPosition")) {
        const engine::Vector3 d = go->transform()->position() - g;
        const float dist = d.x * d.x + d.y * d.y + d.z * d.z;
        if (dist < best) {
            best = dist;
            nearest = go;
        }
    }
    // A room without a boo position: the ghost boos where it is.
    if (!nearest) return;
    const engine::Vector3 p = ClampPositionInScreen(nearest->transform()->position());
    StopCoroutine("GlideOutOfDoor");
    MoveSmoothToPos({p.x, p.y, g.z}, 10);
}

// Hot spots and showing -----------------------------------------------------------------------------

void GhostContainer::GoToHotSpot(engine::Transform* spot, bool tutorial) {
    if (!spot) return;
    listenReady = false;
    LockTouch(true);
    StopCoroutine("SetHiddenFalseDelayed");
    isHidden = true;
    m_Dragged = false;
    if (depthComponent) depthComponent->ForceToAbsoluteFront();
    MoveSmoothToPos(spot->position(), moveSpeed);
    hotSpotTransform = spot;
    tutorialHotSpot = tutorial;
    StopCoroutine("HideRendererDelayed");
    StartCoroutine("HideRendererDelayed", HideRendererDelayed(0.3f));
}

engine::Routine GhostContainer::HideRendererDelayed(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (!tutorialHotSpot) LockTouch(false);
    if (hideGhost) hideGhost->Hide(RenderersOf(*gameObject()));
    if (touchInputParser) touchInputParser->overrideOtherTouches = false;
    if (hotSpotTransform) PlaceAt(hotSpotTransform->position());
    const engine::Vector3 p = myTransform->position();
    Messenger::Broadcast<engine::Vector2>(Events::ReachedHotSpot, {p.x, p.y});
    listenReady = true;
}

void GhostContainer::ShowGhost() {
    if (!isHidden) return;
    StopCoroutine("SetHiddenFalseDelayed");
    StartCoroutine("SetHiddenFalseDelayed", SetHiddenFalseDelayed());
    if (touchInputParser) touchInputParser->overrideOtherTouches = true;
    SwitchRenderers(true);
    Messenger::Broadcast(Events::ShowGhost);
    if (!FoodContainer::touchingFoods.empty()) OpenMouth();
}

engine::Routine GhostContainer::SetHiddenFalseDelayed() {
    co_await engine::WaitForSeconds(0.1f);
    isHidden = false;
}

void GhostContainer::SwitchRenderers(bool on) {
    for (auto& r : RenderersOf(*gameObject())) r->SetEnabled(on);
}

// Doors ----------------------------------------------------------------------------------------------

void GhostContainer::StartRoomTransition(engine::Vector3 target, float speed) {
    transitioning = true;
    listenReady = false;
    m_Dragged = false;
    if (depthComponent) depthComponent->InitDepth();
    MoveSmoothToPos(target, speed);
}

void GhostContainer::ForceToDoor() {
    if (!moveToDoor) return;
    transitioning = false;
    listenReady = true;
    if (moveToTransformName.empty()) return;
    auto at = engine::GameObject::Find(moveToTransformName);
    if (!at) return;
    PlaceAt(at->transform()->position());
    StopCoroutine("GlideOutOfDoor");
    StartCoroutine("GlideOutOfDoor", GlideOutOfDoor(afterFadeDelay));
}

engine::Routine GhostContainer::GlideOutOfDoor(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (auto finish = engine::GameObject::Find(moveToTransformName + "Finish"))
        MoveSmoothToPos(finish->transform()->position(), doorTransitionSpeed);
}

// Rooms --------------------------------------------------------------------------------------------

void GhostContainer::PreSwitchRoom() {
    booBigAnimator.reset();
    successAnimator.reset();
    if (activeAnimator && activeAnimator != idleAnimator.get()) {
        // (a dropped player is never the one to finish)
        bool stillOwned = false;
        for (auto* p : {giggleAnimator.get(), booSmallAnimator.get(), booMediumAnimator.get(), spottedAnimator.get(),
                        openMouthAnimatorStart.get(), openMouthAnimatorLoop.get(), afterMediumBooAnimator.get(),
                        afterBigBooAnimator.get(), eatPlumAnimator.get(), eatChiliAnimator.get(), eatSodaAnimator.get(),
                        plumBooAnimator.get(), chiliBooAnimator.get(), soapBooAnimator.get(), listenAnimator.get(),
                        listenEndAnimator.get()})
            stillOwned |= p == activeAnimator;
        if (!stillOwned) activeAnimator = nullptr;
    }
    SwitchParticles(foodstate, false);
}

void GhostContainer::PostSwitchedRoom() {
    if (!m_SetUp) return;
    if (ghostAnimInstance) {
        if (!booBigAnimator)
            booBigAnimator = TestLoadAnim(ghostAnimInstance->booBigAnimations, ghostAnimInstance->booBigAnimStrings);
        if (!successAnimator)
            successAnimator = TestLoadAnim(ghostAnimInstance->successAnimations, ghostAnimInstance->successAnimStrings);
    }
    const std::string room = RoomsHandler::CurrentRoomName();
    if (depthComponent) {
        if (room == RoomsHandler::STAIRS_EAST) depthComponent->ForceToValue(-2.2f);
        else if (RoomsHandler::IsHallwayName(room)) depthComponent->ForceToValue(-1.8f);
        else depthComponent->StopForcingDepth();
    }
    SetMovementBounds();
    if (FoodContainer::touchingFoods.empty() &&
        (IsActive(openMouthAnimatorStart.get()) || IsActive(openMouthAnimatorLoop.get()))) {
        animationBusy = false;
        AnimateIdle();
    }
    if (RoomsHandler::sessionEnding && RoomsHandler::IsNormalRoomName(room)) SessionEnd();
    listenReady = true;
    // Out of the door that leads back to the room it came from, when the door named no arrival.
    if (!cameFrom.empty() && (moveToTransformName.empty() || !engine::GameObject::Find(moveToTransformName))) {
        if (CRoom* r = RoomsHandler::GetCurrentRoom()) {
            for (auto& door : r->GetComponentsInChildren<DoorContainer>()) {
                if (door->levelToLoad != cameFrom) continue;
                const engine::Vector3 d = door->transform()->position();
                const float inward = d.x > 0 ? -2.2f : 2.2f;
                PlaceAt({d.x + inward, -1.2f, myTransform->position().z});
            }
        }
    }
    cameFrom.clear();
    DoorContainer::switching = false;
    transitioning = false;
}

void GhostContainer::SetMovementBounds() {
    if (!movementComponent) return;
    auto cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vector3 a = cam->ViewportToWorldPoint({0, 0, 0}), b = cam->ViewportToWorldPoint({1, 1, 1});
    const std::string room = RoomsHandler::CurrentRoomName();
    auto bound = engine::GameObject::FindWithTag("GhostBound");
    if (room == RoomsHandler::ATTIC) {
        if (bound) movementComponent->SetMaxY(bound->transform()->position().y);
        movementComponent->SetMaxX(std::numeric_limits<float>::max());
    } else if (room == RoomsHandler::CLOSET) {
        if (bound) movementComponent->SetMinX(bound->transform()->position().x);
    } else if (room == RoomsHandler::STAIRS_EAST) {
        movementComponent->SetMaxX(bound ? bound->transform()->position().x : b.x - insetRight);
        movementComponent->SetMinX(a.x + insetLeft);
        movementComponent->SetMinY(a.y + insetBottom);
        movementComponent->SetMaxY(b.y - insetTop);
    } else {
        movementComponent->SetMinX(a.x + insetLeft);
        movementComponent->SetMaxX(b.x - insetRight);
        movementComponent->SetMinY(a.y + insetBottom);
        movementComponent->SetMaxY(b.y - insetTop);
    }
}

void GhostContainer::SessionEnd() {
    // Said in the log, so that a scripted run can tell how its session ended.
    engine::Debug::Log("The game's time is out: the ghost falls asleep");
    Messenger::Broadcast(GhostEvents::EndAllThings);
    if (sessionEndTemplate)
        engine::Object::Instantiate(sessionEndTemplate, engine::Vector3(-6, 0, -2.5f), engine::Quat::identity);
    LockTouch(true);
    scaredVictims.clear();
    Messenger::Broadcast(Events::GhostAsleep);
}

void GhostContainer::UpdateScareArea() {
    if (!containsScareRect) {
        CBArea* boo = GetCBAreaOptional("BooArea");
        if (!boo) {
            engine::Debug::LogError("The ghost has no BooArea: its boos reach no victim");
            return;
        }
        containsScareRect = std::make_unique<ContainsCBArea>(myTransform, boo, "Victim", "ScareArea");
    }
    containsScareRect->UpdateAreas();
}

// Being spotted -------------------------------------------------------------------------------------

void GhostContainer::CheckVisibleWhenSpotted() {
    if (!IsVisible() || isBooing || transitioning || eating) return;
    AnimateSpotted();
    m_Greeted = true;
    Messenger::Broadcast(GhostEvents::GhostSpotted);
    ForceReleaseTouch();
    LockTouch(true);
    VirtualTouch::inputBusy = true;
    if (movementComponent) movementComponent->movementAllowed = false;
}

void GhostContainer::GetSpotted(engine::Transform* spot) {
    if (depthComponent) depthComponent->ForceToAbsoluteFront();
    if (spot) MoveSmoothToPos(spot->position(), 10);
}

void GhostContainer::MoveToPostSpotPosition(engine::Transform* spot, float delay) {
    StartCoroutine(PostSpot(spot, delay));
}

engine::Routine GhostContainer::PostSpot(engine::Transform* spot, float delay) {
    // (the spot is a victim's; it may go while the ghost waits)
    const bool hasSpot = spot != nullptr;
    const engine::Vector3 at = hasSpot ? spot->position() : myTransform->position();
    co_await engine::WaitForSeconds(0.75f * delay);
    if (hasSpot) {
        const engine::Vector3 p = ClampPositionInScreen(at);
        MoveSmoothToPos({p.x, p.y, myTransform->position().z}, moveOutOfGreetSpeed);
    }
    if (movementComponent) movementComponent->movementAllowed = true;
    LockTouch(false);
    VirtualTouch::inputBusy = false;
    m_Greeted = false;
    co_await engine::WaitForSeconds(afterSpotDisableButtonDelay);
    Messenger::Broadcast(GhostEvents::AfterSpotted);
    StopForcingDepth();
}

// The snake -------------------------------------------------------------------------------------------

void GhostContainer::GetRektBySnake(engine::Vector3 target, float delay) {
    LockTouch(true);
    StartCoroutine(SnakeRoutine(target, delay));
}

engine::Routine GhostContainer::SnakeRoutine(engine::Vector3 target, float delay) {
    co_await engine::WaitForSeconds(delay);
    MoveSmoothToPos(target, scaredBySnakeSpeed);
    moveToTransformName = "Closet.Right";
    StopCoroutine("GlideOutOfDoor");
    StartCoroutine("GlideOutOfDoor", GlideOutOfDoor(returnAfterSnakeScareTime));
    co_await engine::WaitForSeconds(returnAfterSnakeScareTime + 1);
    LockTouch(false);
}

// Listening ----------------------------------------------------------------------------------------------

void GhostContainer::Listen() {
    listening = true;
    ForceReleaseTouch();
    MoveSmoothToPos(myTransform->position(), moveSpeed);
    if (showGhost) showGhost->Show(RenderersOf(*gameObject()));
    if (zoomComponent) zoomComponent->ZoomOnListen();
    PostAnimationDelegate = [this] { BroadcastSpawn(); };
    StartAnimationCoroutine(listenAnimator.get(), false);
    // Without a listen animation the spawn follows at once.
    if (!listenAnimator || !listenAnimator->HasAnimations()) BroadcastSpawn();
}

void GhostContainer::BroadcastSpawn() {
    PostAnimationDelegate = nullptr;
    if (!creakingDoorClips.empty()) {
        auto& clip = creakingDoorClips[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(creakingDoorClips.size())))];
        if (clip && effectsAudioSource) effectsAudioSource->PlayOneShot(clip);
    }
    animationBusy = true;
    Messenger::Broadcast(Events::DoAutoSpawn);
}

void GhostContainer::ResetListen() {
    if (listening) StartCoroutine(ListenEnd());
}

engine::Routine GhostContainer::ListenEnd() {
    co_await engine::WaitForSeconds(1.0f);
    listening = false;
    if (isHidden && hideGhost) hideGhost->Hide(RenderersOf(*gameObject()));
    if (zoomComponent) zoomComponent->Reset();
    PostAnimationDelegate = [this] {
        PostAnimationDelegate = nullptr;
        animationBusy = false;
        AnimateIdle();
    };
    StartAnimationCoroutine(listenEndAnimator.get(), false);
    if (!listenEndAnimator || !listenEndAnimator->HasAnimations()) {
        animationBusy = false;
        AnimateIdle();
    }
}

// Hints ---------------------------------------------------------------------------------------------------

void GhostContainer::QueueHintDisplay(bool second) {
    hintDisplayQueued = true;
    if (!second) {
        Messenger::Broadcast(GhostEvents::DisplayHint);
        return;
    }
    if (!IsVisible()) {
        displayedHelp = true;
        Messenger::Broadcast(GhostEvents::DisplayHint);
    }
}

void GhostContainer::HintStep() {
    if (!hintDisplayQueued || !displayedHelp) return;
    const bool visible = IsVisible();
    if (wasVisibleLastFrame && !visible) Messenger::Broadcast(GhostEvents::DisplayHint);
    else if (!wasVisibleLastFrame && visible) Messenger::Broadcast(GhostEvents::HideHint);
}

// The attic -------------------------------------------------------------------------------------------------

void GhostContainer::HideInDarkAttic() {
    for (auto& r : RenderersOf(*gameObject())) r->SetEnabled(false);
    StopCoroutine("SetHiddenFalseDelayed");
    isHidden = true;
    LockTouch(true);
}

void GhostContainer::EnableGhost() {
    ShowGhost();
    LockTouch(false);
    PostSwitchedRoom();
}

void GhostContainer::GoIntoView() {
    if (!hasLeftScreenListener) {
        AddListener<std::string>(Events::VictimLeftScreen, [this](std::string) { AnimateSuccess(); });
        hasLeftScreenListener = true;
    }
    auto cam = engine::Camera::main();
    auto renderers = RenderersOf(*gameObject());
    if (cam && !renderers.empty()) {
        const engine::Bounds b = renderers.front()->bounds();
        const engine::Vector3 lo = cam->WorldToViewportPoint(b.min()), hi = cam->WorldToViewportPoint(b.max());
        if (hi.x >= 0 && lo.x <= 1 && hi.y >= 0 && lo.y <= 1) return;
    }
    ShowGhost();
    MoveSmoothToPos({AtticCameraContainer::moveToX, 0, myTransform->position().z}, moveSpeed);
}

engine::Routine GhostContainer::Delayed(float seconds, std::function<void()> then) {
    co_await engine::WaitForSeconds(seconds);
    if (then) then();
}

} // namespace Wispen
