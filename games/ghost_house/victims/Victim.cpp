/*
 * Sets a victim up, runs the single timed slot all its animations share, and routes messages to
 * the four parts that decide its behaviour. Awake finds the figure's children, OnEnable adds the
 * listeners, and Start launches StartSequence, which reads speeds, builds the movers, waits for
 * the animations and then picks the first action. Update does nothing until that sequence has
 * finished. The parts start an animation through StartAnimationCoroutine and leave the follow-up
 * in PostAnimationDelegate, which runs when the wait ends. OnDisable undoes the listeners, the
 * routines and the shared victim name.
 */
#include "games/ghost_house/victims/Victim.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/base/HouseUnits.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/InteractiveObject.h"
#include "games/ghost_house/house/PathFinder.h"
#include "games/ghost_house/house/VictimRoster.h"
#include "games/ghost_house/kit/DepthHandler.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/kit/FadeQuad.h"
#include "games/ghost_house/kit/MeshAnimator.h"
#include "games/ghost_house/kit/TouchInputParser.h"
#include "games/ghost_house/victims/VictimLight.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Wispen {

using VMD = VictimMetaData;
namespace VE = VictimEvents;

namespace {
// The hints given and the first scare are remembered for the app's run; a fresh start (a test's)
// begins without them.
const bool kHintStateReset = engine::ProcessState::Register(engine::ProcessState::Stage::Services, "Victim hints", [] {
    VictimContainer::displayedHelp = VictimContainer::displayedSecondHelp = VictimContainer::booedOnce = false;
});
} // namespace

// The cache gets no transform here, since the object's own is first fetched in Awake, which hands
// it over through SetVictim.
VictimContainer::VictimContainer() : anims(*this, nullptr) {}

// Copies the tuning values only. Delegates, movers, areas, state and the pointers to marked
// children keep their defaults, so Awake looks the children up under the copy instead of sharing
// the template's. The parts and the cache are bound to the new container, not to the source. A new
// editor value has to be added to this list, or copies silently get its default.
VictimContainer::VictimContainer(const VictimContainer& o)
    : Container(o), helperTimer(o.helperTimer), forbidWalkAnimations(o.forbidWalkAnimations),
      depthAreaTestName(o.depthAreaTestName), neverBehindTags(o.neverBehindTags), beforeRiseDelay(o.beforeRiseDelay),
      walkSpeedXMultiplier(o.walkSpeedXMultiplier), walkSpeedYMultiplier(o.walkSpeedYMultiplier),
      runSpeedXMultiplier(o.runSpeedXMultiplier), runSpeedYMultiplier(o.runSpeedYMultiplier),
      rockingHorseOffset(o.rockingHorseOffset), pantingChance(o.pantingChance), enterRoomOffset(o.enterRoomOffset),
      intentSounds(o.intentSounds), edgeLeftTag(o.edgeLeftTag), edgeRightTag(o.edgeRightTag),
      spawnPointTag(o.spawnPointTag), bigScareDelay(o.bigScareDelay), mediumScareDelay(o.mediumScareDelay),
      lureSpeedMultiplier(o.lureSpeedMultiplier), runOutTemplate(o.runOutTemplate), nervosityPoints(o.nervosityPoints),
      standAreaName(o.standAreaName), sitNormalAreaName(o.sitNormalAreaName), sitSideAreaName(o.sitSideAreaName),
      sleepAreaName(o.sleepAreaName), anims(*this, nullptr) {}

VictimContainer::~VictimContainer() = default;

// [SECTION] Set-up, touch and the runner --------------------------------------------------------

void VictimContainer::Awake() {
    myTransform = transform().get();
    anims.SetVictim(myTransform);
    // The figure's animators: the body below "Animator", its light and face layers following it.
    for (auto [name, ending] : {std::pair{"Animator", ""}, std::pair{"MatchingAnimatorLight", "_Light"},
                                std::pair{"MatchingAnimatorFace", "_Face"}}) {
        // A figure without this layer is accepted: the layer is skipped and the others are still
        // set up.
        auto layer = myTransform->Find(name);
        if (!layer) continue;
        auto go = layer->gameObject();
        if (!go->GetComponent<MeshAnimator>()) go->AddComponent<MeshAnimator>();
        // The follower component is also what tells a layer from the body later: StartSequence
        // passes over animators that carry it when it picks the renderer for the visibility test.
        if (*ending && !go->GetComponent<MatchingMeshAnimator>())
            go->AddComponent<MatchingMeshAnimator>()->animationNameEnd = ending;
    }
    // The template's marked children, found by name in the copy.
    auto child = [this](const char* name) {
        auto t = myTransform->Find(name);
        return t ? t.get() : nullptr;
    };
    // Each lookup fills only a pointer that is still null, so a value set beforehand wins. A child
    // that isn't there leaves the pointer null.
    if (!greetPositionLeft) greetPositionLeft = child("GreetPositionLeft");
    if (!greetPositionRight) greetPositionRight = child("GreetPositionRight");
    if (!instructionAnimatorTransform) instructionAnimatorTransform = child("InstructionAnimator");
    auto particles = [&](const char* name) -> engine::ParticleSystem* {
        engine::Transform* t = child(name);
        return t ? t->gameObject()->GetComponent<engine::ParticleSystem>().get() : nullptr;
    };
    if (!sweatParticles) sweatParticles = particles("SweatParticles");
    if (!reactParticles) reactParticles = particles("ReactParticles");
}

// Called on each enable and matched by RemoveAllListeners in OnDisable; without that pairing a
// second enable would make every message act twice.
void VictimContainer::AddListeners() {
    AddListener<InteractiveObjectContainer*>(
        VE::Lure, [this](InteractiveObjectContainer* l) { movement.StoreTransformAndReact(l); });
    AddListener<InteractiveObjectContainer*>(
        VE::SlowLure, [this](InteractiveObjectContainer* l) { movement.StoreTransformLowPrio(l); });
    AddListener<StoreTransforms::Array>(VE::StopLure,
                                        [this](StoreTransforms::Array a) { movement.RemoveTransform(a); });
    AddListener<>(VE::VisibleBigBoo, [this] { scares.OnCloseVisibleBoo(); });
    AddListener<>(VE::HiddenBigBoo, [this] { scares.OnHiddenBoo(); });
    AddListener<>(VE::SplashVictim, [this] { scares.OnHiddenBoo(); });
    AddListener<>(VE::GhostSpotted, [this] { scares.AnimateGreetGhost(); });
    AddListener<engine::Transform*, InteractiveObjectContainer::ScareLevel>(
        VE::GetNervous, [this](engine::Transform* source, InteractiveObjectContainer::ScareLevel level) {
            scares.GetNervous(source, static_cast<int>(level));
        });
    AddListener<engine::Vector3, float>(Events::StartRoomTransition, [this](engine::Vector3, float) {
        if (lightAnimationContainer) lightAnimationContainer->Inactivate();
    });
    AddListener<>(Events::SwitchedRoom, [this] { roomMoves.OnSwitchedRoom(); });
    AddListener<CRoom*>(Events::PreSwitchRoom, [this](CRoom* room) { roomMoves.OnPreSwitchRoom(room); });
    AddListener<float>(Events::FadeToBlack, [this](float) { roomMoves.OnFadeToBlack(); });
    AddListener<>(VE::StopVictim, [this] { StopCompletely(); });
    AddListener<>(VE::ZoomReset, [this] { ResumeAfterStop(); });
    AddListener<bool>(Events::DoneFading, [this](bool black) { roomMoves.DoneFading(black); });
    // These messages open touch again after OnRelease or a spotted ghost has closed it. If none of
    // them arrives, further releases on the victim are ignored.
    for (const std::string& m : messagesForEnableTouch) AddListener<>(m, [this] { EnableTouch(); });
    AddListener<>(VE::GhostSpotted, [this] { DisableTouch(); });
}

void VictimContainer::OnEnable() {
    myTransform = transform().get();
    lightAnimationContainer = GetComponentInChildren<VictimLightAnimatorContainer>().get();
    AddListeners();
    // The depth handler is built in StartSequence, so this is null before then. On a later enable
    // it puts the handler back in the list OnDisable took it from.
    if (depthComponent) depthComponent->AddToList();
    if (RoomsHandler::CurrentRoomName() == RoomsHandler::ATTIC) {
        AddListener<>(VE::GhostInTutorialHotspot, [this] { hints.GoToTutorialPoint(); });
        // Records that the attic listener is on. OnDisable clears it together with the listeners.
        inTutorialHotspotMessageAssigned = true;
    }
}

void VictimContainer::OnDisable() {
    RemoveAllListeners();
    if (depthComponent) depthComponent->RemoveFromList();
    Messenger::Broadcast(VE::StopHeartBeat);
    inTutorialHotspotMessageAssigned = false;
    // StartSequence takes its name from this same shared string, so it must be filled again before
    // another victim starts.
    VMD::currentVictim.clear();
    // Every timed step of this victim ends with it; the cache's pass starts afresh.
    StopAllCoroutines();
    anims.isAsyncLoadingAnims = false;
    if (walk) walk->StopMoving();
    if (backTrack) backTrack->StopMoving();
    if (run) run->StopMoving();
}

void VictimContainer::Start() { StartCoroutine(StartSequence()); }

// False as well while no room is current or the path finder hasn't been built yet, so callers need
// no checks of their own.
bool VictimContainer::ActiveRoomHasPathPoints() const {
    CRoom* room = RoomsHandler::GetCurrentRoom();
    return room && pathFinder && pathFinder->HasPoints(room);
}

// Both edges are looked up again as soon as either is gone, so a pair never mixes an old room's
// edge with a new one's. Returns false when the room lacks one of them; the caller then has no
// stretch to stroll in.
bool VictimContainer::FindRoomEdges() {
    if (edgeLeft && edgeRight) return true;
    auto left = engine::GameObject::FindWithTag(edgeLeftTag), right = engine::GameObject::FindWithTag(edgeRightTag);
    edgeLeft = left ? left->transform() : nullptr;
    edgeRight = right ? right->transform() : nullptr;
    return edgeLeft && edgeRight;
}

// Reads the floor line from the spawn point and gives it to the walk and run movers if they exist.
// Without a spawn point the last defaultY stays in use. The way-back mover is left out because it
// has no floor line.
void VictimContainer::SetupBasics() {
    FindRoomEdges();
    if (auto t = engine::GameObject::FindWithTag(spawnPointTag)) defaultY = t->transform()->position().y;
    if (walk) walk->SetFixedYValue(defaultY);
    if (run) run->SetFixedYValue(defaultY);
}

void VictimContainer::BuildMovers() {
    // With walk animations forbidden on a low-memory device, walking borrows the run speeds and
    // slows them by noWalkAnimSpeedMultiplier. With the default multipliers mx is 1 * 0.6 = 0.6,
    // while the run mover keeps 1.
    const bool runningWalk = forbidWalkAnimations && DeviceMemory::isLow;
    const float wx = runningWalk ? runSpeedX : walkSpeedX, wy = runningWalk ? runSpeedY : walkSpeedY;
    const float mx = runningWalk ? runSpeedXMultiplier * noWalkAnimSpeedMultiplier : walkSpeedXMultiplier;
    const float my = runningWalk ? noWalkAnimSpeedMultiplier * runSpeedYMultiplier : walkSpeedYMultiplier;
    walk = std::make_unique<Move>(myTransform, wx, wy, mx, my, defaultY, pantingChance);
    walk->shouldSendReachedMessage = true;
    // The two movers work as a pair: each sub-goal the walk reaches is stored for the way back,
    // and each one the way-back mover reaches is taken off through UnloadBackTrack.
    walk->OnSubGoalReached = [this](engine::Vector2 p) { movement.StoreForBackTrack(p); };
    backTrack = std::make_unique<Move>(myTransform, wx, wy, mx, my);
    backTrack->OnSubGoalReached = [this](engine::Vector2 p) { movement.UnloadBackTrack(p); };
    run = std::make_unique<Move>(myTransform, runSpeedX, runSpeedY, runSpeedXMultiplier, runSpeedYMultiplier, defaultY,
                                 pantingChance);
    run->PantingDelegate = [this] { scares.AnimateHallwayPanting(); };
    run->ChangeSpeedMultiplierDelegate = [this](float speed) {
        if (anims.runAnimator) anims.runAnimator->UpdateSpeedMultiplier(speed);
    };
    // The handler is checked at call time because StartSequence builds the movers before it builds
    // the depth handler.
    auto moved = [this](engine::Vector3 p) {
        if (depthComponent) depthComponent->SetDepth(p);
    };
    walk->Moving = moved;
    run->Moving = moved;
    // An animator that doesn't exist yet is covered later by onWalkAnimatorBuilt and
    // onRunAnimatorBuilt, which StartSequence sets to the same two calls.
    if (anims.walkAnimator) movement.SetWalkMoverActions();
    if (anims.runAnimator) movement.SetRunMoverActions();
}

// The order matters: speeds and floor line before the movers, the cache's callbacks before the
// load, and startDone last but for the hints. Everything after the co_await may run many frames
// later, so it goes by the state as it is then.
engine::Routine VictimContainer::StartSequence() {
    victimName = VMD::currentVictim;
    engine::Debug::Log("victim start: " + victimName);
    // Scales this victim's own offset: the default 2 becomes 2 * 4.375 = 8.75.
    if (victimName == "twins" && DeviceMemory::isLow) enterRoomOffset *= 4.375f;
    for (const auto& animator : GetComponentsInChildren<MeshAnimator>()) {
        if (animator->gameObject()->GetComponent<MatchingMeshAnimator>()) continue;
        outsideViewRenderer = animator->gameObject()->GetComponent<engine::Renderer>().get();
        break;
    }
    if (!outsideViewRenderer) engine::Debug::LogError("O_o");
    GetTouchInputParser();
    if (auto t = myTransform->Find("SitAudio")) sitAudio = t->gameObject()->GetComponent<engine::AudioSource>().get();
    if (!sitAudio) engine::Debug::LogError("Victim is missing it's sit audio source!");
    standArea = GetCBAreaOptional(standAreaName);
    sitNormalArea = GetCBAreaOptional(sitNormalAreaName);
    sitSideArea = GetCBAreaOptional(sitSideAreaName);
    scareArea = GetCBAreaOptional("ScareArea");
    sleepArea = GetCBAreaOptional(sleepAreaName);
    // Emptied before the objects already turned on are gathered below, so no lure from earlier
    // remains in the store.
    movement.storeLureObjects.ClearTransforms();

    // (the table's speeds are set for the tuning view: in house units they cross the same part
    // of the view per second)
    const VMD::Speeds speeds = VMD::SpeedsFor(victimName);
    // These must be set before BuildMovers, because the movers take the speeds by value when they
    // are constructed.
    walkSpeedX = HouseUnits::Scaled(speeds.walkX);
    walkSpeedY = HouseUnits::Scaled(speeds.walkY);
    runSpeedX = HouseUnits::Scaled(speeds.runX);
    runSpeedY = HouseUnits::Scaled(speeds.runY);
    anims.victimName = victimName;
    anims.forbidWalkAnimations = forbidWalkAnimations;
    // This first pass finds defaultY, which BuildMovers passes to the constructors. The second
    // pass, after it, reaches the movers through their setters.
    SetupBasics();
    BuildMovers();
    SetupBasics();
    roomMoves.spawnRoomName = RoomsHandler::CurrentRoomName();
    ghostContainer = GhostContainer::instance;
    pathFinder = std::make_unique<PathFinder>();
    depthComponent = std::make_unique<DepthHandler>(myTransform, GetCBAreaOptional(depthAreaTestName), false, 0.05f,
                                                    neverBehindTags, false, false);

    // What the victim needs at once.
    const bool attic = roomMoves.spawnRoomName == RoomsHandler::ATTIC;
    std::vector<std::string> force;
    std::vector<InteractiveObjectContainer*> inUse;
    if (!attic) inUse = movement.StoreTurnedOnInteractiveObjects(force);
    if (attic || state == VictimState::WALKING_IN) {
        force.push_back(anims.GetWalkingLeftAnimName());
        force.push_back(anims.GetWalkingRightAnimName());
    }
    if (attic) force.push_back(VMD::RUNNING_AWAY);
    // std::unique drops only neighbouring duplicates, so the names are sorted first: b, a, b
    // becomes a, b, b and then a, b. Each animation is thus asked for once.
    std::sort(force.begin(), force.end());
    force.erase(std::unique(force.begin(), force.end()), force.end());

    anims.victimName = victimName;
    anims.forbidWalkAnimations = forbidWalkAnimations;
    anims.greetPositionLeft = greetPositionLeft;
    anims.greetPositionRight = greetPositionRight;
    // The callbacks are in place before the load is awaited, so an animator built during it gets
    // its mover actions.
    anims.onSpotPosition = [this](engine::Transform* spot, float delay) { scares.BroadcastSpotPosition(spot, delay); };
    anims.onWalkAnimatorBuilt = [this] { movement.SetWalkMoverActions(); };
    anims.onRunAnimatorBuilt = [this] { movement.SetRunMoverActions(); };
    if (engine::Object::FindObjectOfType<FadeQuadContainer>()) Messenger::Broadcast<float>(Events::FadeToClear, 1.0f);
    co_await anims.AssetBundleLoading(force);
    // A walk-in left pending is started only now, with its animations loaded. Touch is closed
    // first, and the request is emptied once it has been used so that it runs once.
    if (roomMoves.pendingWalkIn) {
        DisableTouch();
        roomMoves.RequestWalkIn(*roomMoves.pendingWalkIn);
        roomMoves.pendingWalkIn.reset();
    }

    Messenger::Broadcast(VE::VictimCompletelySpawned);
    if (anims.idleAnimator) matchingAnimatorLightTransform = anims.idleAnimator->GetMatchingLightAnimatorTransform();
    if (attic) {
        auto it = anims.loadedAnimsDict[VictimAnimations::Body].find(VMD::RUNNING_AWAY);
        if (giveClimbingVictimAnimation && it != anims.loadedAnimsDict[VictimAnimations::Body].end())
            giveClimbingVictimAnimation(it->second->front());
        RoomsHandler::tutorialVictimName = victimName;
    } else if (state != VictimState::WALKING_IN) {
        movement.GoToTurnedOnInteractiveObjects(inUse);
        // A victim that isn't walking in and has found no object in use either idles or follows a
        // lure. It idles when the store has no active lure or when a dance animator exists;
        // otherwise it goes to the lure. If an object was found, neither is started here.
        if (!movement.storeLureObjects.HasActiveTransforms() || anims.danceAnimator) {
            if (!movement.foundInteractiveObjectOnStart) movement.TryIdle();
        } else if (!movement.foundInteractiveObjectOnStart) {
            movement.CheckAssetBundleFinishedThenLure();
        }
    }
    movement.foundInteractiveObjectOnStart = false;
    startDone = true;
    hints.StartHelpTimers();
    if (displayedHelp && !booedOnce) Messenger::Broadcast(VE::DisplayHint);
}

void VictimContainer::GetTouchInputParser() {
    if (touchInputParser) return;
    touchInputParser = GetComponent<TouchInputParser>().get();
    if (!touchInputParser) return;
    touchInputParser->OnRelease = [this](const VirtualTouch::VTouchPtr&, bool) { OnRelease(); };
}

void VictimContainer::OnRelease() {
    // touchBusy lets one release through and blocks the next until EnableTouch clears it, so
    // tapping repeatedly doesn't repeat the boo.
    if (!touchInputParser || touchInputParser->touchBusy) return;
    Messenger::Broadcast<bool>(Events::BooButtonPressed, true);
    touchInputParser->touchBusy = true;
    StopCoroutine("ActivateThingsAfterPassingDoor");
}

void VictimContainer::EnableTouch() {
    if (touchInputParser) touchInputParser->touchBusy = false;
}

void VictimContainer::DisableTouch() {
    if (touchInputParser) touchInputParser->touchBusy = true;
}

void VictimContainer::SetTouchArea(CBArea* area) {
    if (touchInputParser && area) touchInputParser->SetTouchArea(area);
}

void VictimContainer::StartAnimationCoroutine(const std::shared_ptr<LightAnimationComponent>& animator,
                                              float customTime) {
    float time = 0;
    if (animator) {
        animator->Animate(0);
        // Searches within the name, so variants of the large scare count too; the message carries
        // the full name of the one playing.
        if (animator->AnimationToPlayName().find(VMD::SCARED_LARGE) != std::string::npos)
            Messenger::Broadcast<std::string>(VE::PlayingScaredLarge, animator->AnimationToPlayName());
        time = customTime < 0 ? animator->AnimationToPlayDuration() : customTime;
        activeAnimator = animator;
    }
    SetUpAnimationCoroutine(std::max(0.0f, time));
}

void VictimContainer::SetUpAnimationCoroutine(float time) {
    if (PreAnimationDelegate) {
        // The action is moved out and its slot emptied before the call, so it runs once and may
        // store a new one for the next animation.
        auto pre = std::move(PreAnimationDelegate);
        PreAnimationDelegate = nullptr;
        pre(time);
    }
    // There is one animation wait at a time. Stopping the old one keeps it from firing the new
    // animation's PostAnimationDelegate too early.
    StopCoroutine("Animating");
    StartCoroutine("Animating", Animating(time));
}

engine::Routine VictimContainer::Animating(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (PostAnimationDelegate) {
        auto post = std::move(PostAnimationDelegate);
        PostAnimationDelegate = nullptr;
        post();
        activeAnimator.reset();
    }
}

// Cuts the animation short without its follow-up, so the caller must start whatever comes next. A
// stored PreAnimationDelegate and a running Delay are left alone.
void VictimContainer::StopAnimation() {
    PostAnimationDelegate = nullptr;
    activeAnimator.reset();
    StopCoroutine("Animating");
}

void VictimContainer::StartDelay(float seconds) { StartCoroutine("Delay", Delay(seconds)); }

engine::Routine VictimContainer::Delay(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The action is read when the wait ends, not when it starts, so whatever DelayDelegate holds
    // by then is run. An empty slot means nothing happens.
    if (DelayDelegate) {
        auto d = std::move(DelayDelegate);
        DelayDelegate = nullptr;
        d();
    }
}

bool VictimContainer::IsBodyVisible() const {
    if (!outsideViewRenderer) return false;
    auto cam = engine::Camera::main();
    if (!cam) return false;
    const engine::Vector3 c = cam->transform()->position();
    // Half the view's height and width in world units. With size 5 and aspect 1.6, w is 8: around
    // a camera at x 0, a body spanning 7.5 to 9 counts as visible, one spanning 8 to 9.5 doesn't,
    // since touching the edge isn't enough.
    const float h = cam->orthographicSize(), w = h * cam->aspect();
    const engine::Bounds b = outsideViewRenderer->bounds();
    return b.max().x > c.x - w && b.min().x < c.x + w && b.max().y > c.y - h && b.min().y < c.y + h;
}

void VictimContainer::Update() {
    if (!startDone) return;
    // testState holds the state seen by the previous Update, so this fires once, on the first
    // frame after sleep ends, and gives the depth back to the normal handling. That is why each
    // later exit stores the state first.
    if (testState == VictimState::SLEEPING && state != VictimState::SLEEPING && depthComponent) {
        depthComponent->StopForcingDepth();
        depthComponent->InitDepth();
    }
    if (instructionAnimatorTransform && touchInputParser && touchInputParser->GetTouchArea()) {
        const engine::Vector2 centre = touchInputParser->GetTouchArea()->GetCenter();
        const engine::Vector3 at = instructionAnimatorTransform->position();
        if (at.x != centre.x || at.y != centre.y)
            instructionAnimatorTransform->SetPosition({centre.x, centre.y, myTransform->position().z - 0.1f});
    }
    // Applies only in rooms without path points and only while the state is SUPER_SCARED. The
    // state is stored after the call, so a change made by VictimWentOffScreen is picked up.
    if (state == VictimState::SUPER_SCARED && !ActiveRoomHasPathPoints() && !IsBodyVisible()) {
        roomMoves.VictimWentOffScreen();
        testState = state;
        return;
    }
    if (state == VictimState::WALKING_IN) {
        // The walk-in counts as over as soon as part of the body is in view, not when the walk
        // reaches its goal.
        if (IsBodyVisible()) state = VictimState::DEFAULT;
        testState = state;
        return;
    }
    if (IsRunningOutFromRoom() && run && run->IsMoving()) scares.AdjustRunSpeedToGhost();
    testState = state;
}

void VictimContainer::ShiftLightDepth(bool behind) {
    if (!matchingAnimatorLightTransform) return;
    engine::Vector3 p = matchingAnimatorLightTransform->localPosition();
    // The sign is set from the absolute value rather than flipped, so repeated calls are harmless:
    // 0.05 and -0.05 both give 0.05 behind and -0.05 in front.
    p.z = behind ? std::abs(p.z) : -std::abs(p.z);
    matchingAnimatorLightTransform->SetLocalPosition(p);
}

// Hides the victim during a zoom by switching off its renderers and its light. Routines and movers
// aren't touched here. Each renderer's own setting is noted before it is switched off, since some
// may be off already.
void VictimContainer::StopCompletely() {
    rendererDictionary.clear();
    for (const auto& r : GetComponentsInChildren<engine::Renderer>(true)) {
        rendererDictionary[r.get()] = r->enabled();
        r->SetEnabled(false);
    }
    stoppedByZoom = true;
    if (lightAnimationContainer) lightAnimationContainer->Inactivate();
}

void VictimContainer::ResumeAfterStop() {
    // A reset without a stop before it does nothing, so the message can be sent freely.
    if (!stoppedByZoom) return;
    stoppedByZoom = false;
    for (const auto& r : GetComponentsInChildren<engine::Renderer>(true)) {
        // Only renderers that were on before the stop are switched on again. One added since then
        // isn't in the map and keeps its setting; the stored pointers serve only as keys.
        auto it = rendererDictionary.find(r.get());
        if (it != rendererDictionary.end() && it->second) r->SetEnabled(true);
    }
    rendererDictionary.clear();
    // In a room without path points the light stays off for another 1.5 seconds after the victim
    // reappears.
    if (!ActiveRoomHasPathPoints() && lightAnimationContainer) lightAnimationContainer->InactivateForSeconds(1.5f);
}

} // namespace Wispen
