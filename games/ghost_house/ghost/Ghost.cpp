// The ghost's set-up, its events and listeners, its frame updates, the nearness it tells the boo
// button, the end of a session and the static reset; the behaviour is in its parts (Ghost.h).
#include "games/ghost_house/ghost/Ghost.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/base/Statics.h"
#include "games/ghost_house/ghost/Food.h"
#include "games/ghost_house/ghost/GhostEvents.h"
#include "games/ghost_house/ghost/ZoomOnBooCamera.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/house/Spawner.h"
#include "games/ghost_house/kit/DepthHandler.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/kit/TouchInputParser.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Wispen {

namespace {
// The constant exists for its initializer, which registers the reset of the ghost's static state
// when the program loads.
const bool kGhostReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "ghost: the ghost and what it holds", [] { GhostContainer::ResetStatics(); });

} // namespace

// [SECTION] Set-up and events -------------------------------------------------------------------

void GhostContainer::Awake() {
    myTransform = transform().get();
    instance = this;
    current = this;
    listenReady = true;
    // The callback captures nothing and reads the static flag, so it does not depend on this ghost
    // staying alive.
    Spawner::listenReady = [] { return listenReady; };
}

// These values are static and outlast a scene. The list of dragged foods is cleared here too, as
// it holds raw pointers to objects of the scene.
void GhostContainer::ResetStatics() {
    instance = nullptr;
    current = nullptr;
    listenReady = true;
    cameFrom.clear();
    FoodContainer::touchingFoods.clear();
}

void GhostContainer::OnDestroy() {
    // Cleared only if they still point here: a newer ghost may have registered itself in Awake
    // before this one is destroyed.
    if (instance == this) instance = nullptr;
    if (current == this) current = nullptr;
}

// Runs before Start the first time, when depthComponent is still null. On later enables it puts
// back what OnDisable took away: the listeners, the place in the depth list and the OnMove
// callback.
void GhostContainer::OnEnable() {
    if (!myTransform) myTransform = transform().get();
    AddListeners();
    if (depthComponent) depthComponent->AddToList();
    if (!touchInputParser) touchInputParser = GetComponent<TouchInputParser>().get();
    SetTouchCallbacks();
    // OnDisable cut an animation short and its ending routine will not resume, so the idle
    // animation is started here instead.
    if (m_AnimationCut) {
        m_AnimationCut = false;
        AnimateIdle();
    }
}

void GhostContainer::OnDisable() {
    RemoveAllListeners();
    // The flags record which of the two success listeners is registered, so they have to fall
    // together with the listeners.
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
        // This flag is static and would stay set after the ghost is gone, so the cut greeting has
        // to clear it here.
        VirtualTouch::inputBusy = false;
    }
}

// Connects the game's events to the ghost's parts; most handlers only pass their event on. It is
// called on each enable and relies on RemoveAllListeners in OnDisable, without which every event
// would be handled twice.
void GhostContainer::AddListeners() {
    AddListener<engine::Transform*, float>(GhostEvents::SpotPosition,
                                           [this](engine::Transform* s, float) { hiding.GetSpotted(s); });
    AddListener<engine::Transform*, float>(
        GhostEvents::PostSpotPosition, [this](engine::Transform* s, float d) { hiding.MoveToPostSpotPosition(s, d); });
    AddListener<bool>(Events::BooButtonPressed, [this](bool v) { boos.OnBooButtonPressed(v); });
    AddListener<float>(Events::FadeToClear, [this](float) { roomMoves.ForceToDoor(); });
    AddListener<engine::Transform*, bool>(Events::GoToHotSpot,
                                          [this](engine::Transform* t, bool tut) { hiding.GoToHotSpot(t, tut); });
    AddListener<engine::Vector3, float>(Events::StartRoomTransition,
                                        [this](engine::Vector3 t, float s) { roomMoves.StartRoomTransition(t, s); });
    AddListener<engine::GameObject*>(Events::Spawn, [this](engine::GameObject*) { UpdateScareArea(); });
    AddListener<>(GhostEvents::GhostLockedIn, [this] { LockTouch(true); });
    AddListener<>(Events::GhostInTutorialHotspot, [this] { LockTouch(true); });
    AddListener<engine::Vector3, float>(GhostEvents::SnakeScare,
                                        [this](engine::Vector3 t, float d) { hiding.GetRektBySnake(t, d); });
    // Exactly one of the two success listeners is added, chosen by the room that is current at
    // this moment. The flags keep that choice.
    if (RoomsHandler::CurrentRoomName() == RoomsHandler::ATTIC) {
        AddListener<>(GhostEvents::ClimbingVictimLeftScreen, [this] { boos.AnimateSuccess(); });
        hasClimibingVictimListener = true;
    } else {
        AddListener<std::string>(Events::VictimLeftScreen, [this](std::string) { boos.AnimateSuccess(); });
        hasLeftScreenListener = true;
    }
    AddListener<>(Events::FinishedPan, [this] { roomMoves.GoIntoView(); });
    AddListener<bool>(GhostEvents::GiveHelp, [this](bool second) { listenAndHint.QueueHintDisplay(second); });
    AddListener<>(GhostEvents::AtticLampTurnedOn, [this] { roomMoves.EnableGhost(); });
    AddListener<FoodType>(GhostEvents::EatIt, [this](FoodType t) { food.Eat(t); });
    AddListener<>(GhostEvents::OpenMouth, [this] { food.OpenMouth(); });
    AddListener<>(GhostEvents::CloseMouth, [this] { food.CloseMouth(); });
    AddListener<>(Events::SwitchedRoom, [this] { roomMoves.PostSwitchedRoom(); });
    AddListener<>(GhostEvents::StartRunningOut, [this] {
        LockTouch(false);
        AnimateIdle();
    });
    AddListener<>(GhostEvents::NormalSnakeReaction, [this] { LockTouch(false); });
    // Handles the first real room after a start without one, then runs the normal preparation for
    // a switch in every case.
    AddListener<CRoom*>(Events::PreSwitchRoom, [this](CRoom* room) {
        // The start room loads after the set-up: the ghost waits in the dark attic from the first switch.
        if (m_AwaitingStartRoom && room && room->gameObject()) {
            // Cleared by the first room whatever its name, so a later visit to the attic does not
            // hide the ghost through this path.
            m_AwaitingStartRoom = false;
            if (room->gameObject()->name() == RoomsHandler::ATTIC) roomMoves.HideInDarkAttic();
        }
        roomMoves.PreSwitchRoom();
    });
    // The argument tells whether the fade ended in black. Only on a clear screen are the particles
    // of the current food state switched on.
    AddListener<bool>(Events::DoneFading, [this](bool black) {
        if (!black) food.SwitchParticles(foodstate, true);
    });
    AddListener<>(Events::StartEatingProcess, [this] { food.OnEatingStart(); });
    AddListener<>(Events::Listen, [this] { listenAndHint.Listen(); });
    AddListener<>(GhostEvents::VictimCompletelySpawned, [this] { listenAndHint.ResetListen(); });
}

// Each callback is assigned, not added, so calling this again on every enable leaves one handler
// per touch event. Holding and moving both drag the ghost, but only moving makes the sound.
void GhostContainer::SetTouchCallbacks() {
    if (!touchInputParser) return;
    touchInputParser->OnPick = [this](const VirtualTouch::VTouchPtr& t, bool) { dragging.SetMaxScale(t); };
    touchInputParser->OnHold = [this](const VirtualTouch::VTouchPtr& t, bool) { dragging.TryMove(t); };
    touchInputParser->OnMove = [this](const VirtualTouch::VTouchPtr& t, bool) {
        dragging.TryMove(t);
        PlayMoveSound();
    };
    touchInputParser->OnRelease = [this](const VirtualTouch::VTouchPtr& t, bool) { dragging.ReleaseGhost(t); };
    touchInputParser->OnForceRelease = [this](const VirtualTouch::VTouchPtr&, bool) { dragging.ForceReleaseGhost(); };
}

// Builds the ghost's components in order of need: the mover first, then the parts that use it or
// hang callbacks on it, then the animation players, and last the tables that point to them. Until
// it has run those pointers are null, which is why the frame updates test them.
void GhostContainer::Start() {
    UpdateScreenBounds();
    ghostAnimInstance = GhostAnimations::Load(DeviceMemory::isLow);
    if (DeviceMemory::isLow) {
        // The doomed objects are collected first and destroyed afterwards, because destroying
        // during the walk would change the child lists being read. A match is not searched
        // further: its children go with it, so none is listed twice.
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
                    // Climbs from the particle system through its parents. A system two levels
                    // below the doomed object reaches it on the third step and is dropped from the
                    // list; a null entry never enters the loop and stays, so later code still
                    // checks for null.
                    for (auto q = p ? p->transform() : nullptr; q; q = q->parent())
                        if (q.get() == t.get()) return true;
                    return false;
                });
            };
            drop(chiliFloatParticles);
            drop(soapFloatParticles);
            if (bubbleBurstParticles && bubbleBurstParticles->transform()->IsChildOf(t.get()))
                bubbleBurstParticles = nullptr;
            // Comes after the pointers into this subtree are dropped, since they would otherwise
            // point to destroyed particle systems.
            engine::Object::DestroyImmediate(t->gameObject());
        }
    }
    // Without its animations the ghost still flies, hides and passes doors; it only stays still.
    if (!ghostAnimInstance) engine::Debug::LogError("GhostAnimations resource couldn't be loaded");
    defaultScale = myTransform->localScale();
    zoomComponent = GetComponent<ZoomOnBooCamera>().get();

    movementComponent = std::make_unique<MoveSmooth>(myTransform, moveSpeed, destinationReachedOffset, onHoldOffsetMax,
                                                     onHoldOffsetMin, true);
    movementComponent->OnDestinationKindOfReached = [this] { dragging.PeekOut(); };
    movementComponent->ChangedHorizontalDirectionDelegate = [this](MoveSmooth::HorizontalDirection d) {
        OnChangeHorizontalDirection(d);
    };
    moveToDoor = std::make_unique<MoveToTransform>(myTransform, movementComponent.get());
    // The optional lookup is used because a ghost may lack this area; one is then added to it
    // below.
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
    // Sorting is redone after each move. The callback uses depthComponent without a check, so it
    // has to be set after that is built.
    movementComponent->OnMovedToPos = [this](engine::Vector3) { depthComponent->DepthCollide(); };
    checkVisibilityArea = GetCBArea("CheckVisibilityArea");
    scaleOnTouch = std::make_unique<ScaleOnTouch>(myTransform, scaleOnTouchSpeed);
    scaleOnTouch->SetScale(defaultScale);
    tiltGhost = std::make_unique<TiltFromMove>(myTransform, tiltSpeed, tiltMultiplier, tiltMax);
    ghostMoveSound =
        std::make_unique<MovementSound>(myTransform, swooshSoundChangeSpeed, swooshVolumeMultiplier, swooshVolumeRange,
                                        swooshPitchRange, swooshMoveMultiplier, swooshAudioSource);
    // The sound loops from the start, also while the ghost rests; ghostMoveSound then shapes it
    // from each movement.
    if (swooshAudioSource) {
        swooshAudioSource->SetLoop(true);
        swooshAudioSource->Play();
    }
    // One movement step drives the tilt, the sound and the flying animation. Only the animator is
    // checked, as it may be absent when the animations failed to load.
    movementComponent->OnMovedDelta = [this](engine::Vector3 d) {
        tiltGhost->TiltSmooth(d);
        ghostMoveSound->MoveSound(d, engine::Time::fixedDeltaTime());
        if (flyAnimator) flyAnimator->AnimateSmooth(d);
    };
    if (ghostAnimInstance) BuildPlayers();
    hideGhost = std::make_unique<DisableRenderers>(myTransform, "Particles");
    showGhost = std::make_unique<EnableRenderers>();
    m_SetUp = true;
    // An empty name means that no room is loaded yet. The attic check then waits for the first
    // PreSwitchRoom event, through m_AwaitingStartRoom.
    const std::string room = RoomsHandler::CurrentRoomName();
    if (room == RoomsHandler::ATTIC) roomMoves.HideInDarkAttic();
    m_AwaitingStartRoom = room.empty();
    // Holds the addresses of the member lists, not copies, so the entries see the lists as they
    // are after the low-memory removal.
    floatParticlesDictionary = {{FoodType::CHILI, &chiliFloatParticles},
                                {FoodType::PLUM, &plumFloatParticles},
                                {FoodType::SODA, &soapFloatParticles}};
    // These are raw pointers taken from the owning members as they stand now, so BuildPlayers has
    // to run first, and a player rebuilt later would need its entry renewed.
    booAnimatorDictionary = {{FoodType::CHILI, chiliBooAnimator.get()},
                             {FoodType::PLUM, plumBooAnimator.get()},
                             {FoodType::SODA, soapBooAnimator.get()}};
    for (auto* list : {&chiliFloatParticles, &plumFloatParticles, &soapFloatParticles})
        for (auto* p : *list)
            if (p) p->gameObject()->SetActive(false);
    if (bubbleBurstParticles) bubbleBurstParticles->gameObject()->SetActive(false);
    AnimateIdle();
    // Applies only when the game starts in this hallway, no door has been chosen and the named
    // object exists; a door already chosen is kept.
    if (RoomsHandler::startRoom == RoomsHandler::HALLWAY_NORTH && moveToTransformName.empty() &&
        engine::GameObject::Find("HallwayNorth.Right")) {
        moveToTransformName = "HallwayNorth.Right";
        roomMoves.ForceToDoor();
    }
    // Runs both halves of a room switch by hand, in the order in which the events call them, so
    // the first room gets the same preparation as later ones.
    if (!hasSetupAnimsOnce) {
        roomMoves.PreSwitchRoom();
        roomMoves.PostSwitchedRoom();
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
        // Each axis is tested alone, so the reach is a square: with an offset of 0.1, being 0.05
        // off in x and 0.2 off in y does not count. While the ghost rests there, PeekOut is called
        // on every fixed step and has to bear the repetition.
        if (std::abs(p.x - t.x) < destinationReachedOffset && std::abs(p.y - t.y) < destinationReachedOffset)
            dragging.PeekOut();
    }
}

void GhostContainer::Update() {
    if (tiltGhost) tiltGhost->TiltStep(engine::Time::deltaTime());
    listenAndHint.HintStep();
    NotifyNearness();
    // Stored after the other steps of the frame, so they still find the value of the frame before.
    wasVisibleLastFrame = IsVisible();
    // Stops the open-mouth sound once another animation has replaced the loop it belongs to,
    // whichever code made the change.
    if (openMouthAudioSource && openMouthAudioSource->isPlaying() && !IsActive(openMouthAnimatorLoop.get()))
        openMouthAudioSource->Stop();
}

bool GhostContainer::IsVisible() const {
    // Both conditions count: a ghost that is not marked hidden is still unseen while its origin is
    // behind something. Without a depth component only the mark decides.
    return !isHidden && !(depthComponent && depthComponent->IsOrigoBehindOther());
}

// Tells the boo button, as it changes, whether a victim is within the boo's reach and whether
// the ghost is seen.
void GhostContainer::NotifyNearness() {
    // The scare rectangle is first built on a spawn event; until then the ghost counts as far from
    // any victim.
    const bool close = containsScareRect && containsScareRect->Contains();
    // 0 is far, 1 close and seen, 2 close and unseen. A ghost near a victim that slips behind a
    // cupboard goes from 1 to 2 and notifies once; on the next frame 2 equals 2 and nothing is
    // sent.
    const int nearness = !close ? 0 : IsVisible() ? 1 : 2;
    if (nearness == m_Nearness) return;
    // Stored even when no delegate is set, so a listener attached later hears nothing until the
    // nearness changes again.
    m_Nearness = nearness;
    const PublicDelegate& notify = nearness == 0   ? FarFromVictim
                                   : nearness == 1 ? CloseToVictimAndVisible
                                                   : CloseToVictimAndHidden;
    if (notify) notify();
}

bool GhostContainer::TouchLocked() const { return touchInputParser && touchInputParser->touchBusy; }

// One flag, not a count: a single unlock lifts all earlier locks, whichever event set them.
void GhostContainer::LockTouch(bool locked) {
    if (touchInputParser) touchInputParser->touchBusy = locked;
}

float GhostContainer::GetTouchOffset() const {
    return movementComponent ? movementComponent->GetScreenAndHeightRelativeOffset() : 0.0f;
}

// Before Start there is no mover, so the transform is set directly. The sorting is refreshed here
// so that it fits the new place at once.
void GhostContainer::PlaceAt(engine::Vector3 p) {
    if (movementComponent) movementComponent->ForcePosition(p);
    else myTransform->SetPosition(p);
    if (depthComponent) depthComponent->DepthCollide();
}

// [SECTION] The end of a session --------------------------------------------------------------

void GhostContainer::SessionEnd() {
    // Said in the log, so that a scripted run can tell how its session ended.
    engine::Debug::Log("The game's time is out: the ghost falls asleep");
    // The announcement goes out first, and bowls stop taking touches on it. GhostAsleep is sent
    // last, when the ghost is locked and its list of scared victims is empty.
    Messenger::Broadcast(GhostEvents::EndAllThings);
    if (sessionEndTemplate)
        engine::Object::Instantiate(sessionEndTemplate, engine::Vector3(-6, 0, -2.5f), engine::Quat::identity);
    LockTouch(true);
    scaredVictims.clear();
    Messenger::Broadcast(Events::GhostAsleep);
}

// Called for each spawned object. The first call builds the test between the ghost's BooArea and
// the victims' areas, and every call refreshes it so that new victims count. Without a BooArea it
// stays null and the nearness stays at far.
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

// The function is taken by value, so the coroutine keeps its own copy during the wait and the
// caller's may be gone by then. An empty function makes this a plain wait.
engine::Routine GhostContainer::Delayed(float seconds, std::function<void()> then) {
    co_await engine::WaitForSeconds(seconds);
    if (then) then();
}

} // namespace Wispen
