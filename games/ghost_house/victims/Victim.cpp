#include "games/ghost_house/victims/Victim.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/base/HouseUnits.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/InteractiveObject.h"
#include "games/ghost_house/house/Lure.h"
#include "games/ghost_house/house/PathFinder.h"
#include "games/ghost_house/house/RoomCameras.h"
#include "games/ghost_house/house/Spawner.h"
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
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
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

// A stroll shorter than this is no walk to watch: another spot is picked. (A quarter of the rest
// view's height.)
constexpr float kShortestStroll = HouseUnits::Scaled(1.0f);

bool SamePosition(engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}
engine::Vector2 XY(const engine::Transform* t) {
    const engine::Vector3 p = t->position();
    return {p.x, p.y};
}
} // namespace

VictimContainer::VictimContainer() : anims(*this, nullptr) {}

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

// [SECTION] Set-up, runner and hints -------------------------------------------------------------

void VictimContainer::Awake() {
    myTransform = transform().get();
    anims.SetVictim(myTransform);
    // The figure's animators: the body below "Animator", its light and face layers following it.
    for (auto [name, ending] : {std::pair{"Animator", ""}, std::pair{"MatchingAnimatorLight", "_Light"},
                                std::pair{"MatchingAnimatorFace", "_Face"}}) {
        auto layer = myTransform->Find(name);
        if (!layer) continue;
        auto go = layer->gameObject();
        if (!go->GetComponent<MeshAnimator>()) go->AddComponent<MeshAnimator>();
        if (*ending && !go->GetComponent<MatchingMeshAnimator>())
            go->AddComponent<MatchingMeshAnimator>()->animationNameEnd = ending;
    }
    // The template's marked children, found by name in the copy.
    auto child = [this](const char* name) {
        auto t = myTransform->Find(name);
        return t ? t.get() : nullptr;
    };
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

void VictimContainer::AddListeners() {
    AddListener<InteractiveObjectContainer*>(VE::Lure,
                                             [this](InteractiveObjectContainer* l) { StoreTransformAndReact(l); });
    AddListener<InteractiveObjectContainer*>(VE::SlowLure,
                                             [this](InteractiveObjectContainer* l) { StoreTransformLowPrio(l); });
    AddListener<StoreTransforms::Array>(VE::StopLure, [this](StoreTransforms::Array a) { RemoveTransform(a); });
    AddListener<>(VE::VisibleBigBoo, [this] { OnCloseVisibleBoo(); });
    AddListener<>(VE::HiddenBigBoo, [this] { OnHiddenBoo(); });
    AddListener<>(VE::SplashVictim, [this] { OnHiddenBoo(); });
    AddListener<>(VE::GhostSpotted, [this] { AnimateGreetGhost(); });
    AddListener<engine::Transform*, InteractiveObjectContainer::ScareLevel>(
        VE::GetNervous, [this](engine::Transform* source, InteractiveObjectContainer::ScareLevel level) {
            GetNervous(source, static_cast<int>(level));
        });
    AddListener<engine::Vector3, float>(Events::StartRoomTransition, [this](engine::Vector3, float) {
        if (lightAnimationContainer) lightAnimationContainer->Inactivate();
    });
    AddListener<>(Events::SwitchedRoom, [this] { OnSwitchedRoom(); });
    AddListener<CRoom*>(Events::PreSwitchRoom, [this](CRoom* room) { OnPreSwitchRoom(room); });
    AddListener<float>(Events::FadeToBlack, [this](float) { OnFadeToBlack(); });
    AddListener<>(VE::StopVictim, [this] { StopCompletely(); });
    AddListener<>(VE::ZoomReset, [this] { ResumeAfterStop(); });
    AddListener<bool>(Events::DoneFading, [this](bool black) { DoneFading(black); });
    for (const std::string& m : messagesForEnableTouch) AddListener<>(m, [this] { EnableTouch(); });
    AddListener<>(VE::GhostSpotted, [this] { DisableTouch(); });
}

void VictimContainer::OnEnable() {
    myTransform = transform().get();
    lightAnimationContainer = GetComponentInChildren<VictimLightAnimatorContainer>().get();
    AddListeners();
    if (depthComponent) depthComponent->AddToList();
    if (RoomsHandler::CurrentRoomName() == RoomsHandler::ATTIC) {
        AddListener<>(VE::GhostInTutorialHotspot, [this] { GoToTutorialPoint(); });
        inTutorialHotspotMessageAssigned = true;
    }
}

void VictimContainer::OnDisable() {
    RemoveAllListeners();
    if (depthComponent) depthComponent->RemoveFromList();
    Messenger::Broadcast(VE::StopHeartBeat);
    inTutorialHotspotMessageAssigned = false;
    VMD::currentVictim.clear();
    // Every timed step of this victim ends with it; the cache's pass starts afresh.
    StopAllCoroutines();
    anims.isAsyncLoadingAnims = false;
    if (walk) walk->StopMoving();
    if (backTrack) backTrack->StopMoving();
    if (run) run->StopMoving();
}

void VictimContainer::Start() { StartCoroutine(StartSequence()); }

bool VictimContainer::ActiveRoomHasPathPoints() const {
    CRoom* room = RoomsHandler::GetCurrentRoom();
    return room && pathFinder && pathFinder->HasPoints(room);
}

void VictimContainer::SetupBasics() {
    if (auto t = engine::GameObject::FindWithTag(edgeLeftTag)) edgeLeft = t->transform().get();
    if (auto t = engine::GameObject::FindWithTag(edgeRightTag)) edgeRight = t->transform().get();
    if (auto t = engine::GameObject::FindWithTag(spawnPointTag)) defaultY = t->transform()->position().y;
    if (walk) walk->SetFixedYValue(defaultY);
    if (run) run->SetFixedYValue(defaultY);
}

void VictimContainer::BuildMovers() {
    const bool runningWalk = forbidWalkAnimations && DeviceMemory::isLow;
    const float wx = runningWalk ? runSpeedX : walkSpeedX, wy = runningWalk ? runSpeedY : walkSpeedY;
    const float mx = runningWalk ? runSpeedXMultiplier * noWalkAnimSpeedMultiplier : walkSpeedXMultiplier;
    const float my = runningWalk ? noWalkAnimSpeedMultiplier * runSpeedYMultiplier : walkSpeedYMultiplier;
    walk = std::make_unique<Move>(myTransform, wx, wy, mx, my, defaultY, pantingChance);
    walk->shouldSendReachedMessage = true;
    walk->OnSubGoalReached = [this](engine::Vector2 p) { StoreForBackTrack(p); };
    backTrack = std::make_unique<Move>(myTransform, wx, wy, mx, my);
    backTrack->OnSubGoalReached = [this](engine::Vector2 p) { UnloadBackTrack(p); };
    run = std::make_unique<Move>(myTransform, runSpeedX, runSpeedY, runSpeedXMultiplier, runSpeedYMultiplier, defaultY,
                                 pantingChance);
    run->PantingDelegate = [this] { AnimateHallwayPanting(); };
    run->ChangeSpeedMultiplierDelegate = [this](float speed) {
        if (anims.runAnimator) anims.runAnimator->UpdateSpeedMultiplier(speed);
    };
    auto moved = [this](engine::Vector3 p) {
        if (depthComponent) depthComponent->SetDepth(p);
    };
    walk->Moving = moved;
    run->Moving = moved;
    if (anims.walkAnimator) SetWalkMoverActions();
    if (anims.runAnimator) SetRunMoverActions();
}

engine::Routine VictimContainer::StartSequence() {
    victimName = VMD::currentVictim;
    engine::Debug::Log("victim start: " + victimName);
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
    storeLureObjects.ClearTransforms();

    // (the table's speeds are set for the tuning view: in house units they cross the same part
    // of the view per second)
    const VMD::Speeds speeds = VMD::SpeedsFor(victimName);
    walkSpeedX = HouseUnits::Scaled(speeds.walkX);
    walkSpeedY = HouseUnits::Scaled(speeds.walkY);
    runSpeedX = HouseUnits::Scaled(speeds.runX);
    runSpeedY = HouseUnits::Scaled(speeds.runY);
    anims.victimName = victimName;
    anims.forbidWalkAnimations = forbidWalkAnimations;
    SetupBasics();
    BuildMovers();
    SetupBasics();
    spawnRoomName = RoomsHandler::CurrentRoomName();
    ghostContainer = GhostContainer::instance;
    pathFinder = std::make_unique<PathFinder>();
    depthComponent = std::make_unique<DepthHandler>(myTransform, GetCBAreaOptional(depthAreaTestName), false, 0.05f,
                                                    neverBehindTags, false, false);

    // What the victim needs at once.
    const bool attic = spawnRoomName == RoomsHandler::ATTIC;
    std::vector<std::string> force;
    std::vector<InteractiveObjectContainer*> inUse;
    if (!attic) inUse = StoreTurnedOnInteractiveObjects(force);
    if (attic || state == VictimState::WALKING_IN) {
        force.push_back(anims.GetWalkingLeftAnimName());
        force.push_back(anims.GetWalkingRightAnimName());
    }
    if (attic) force.push_back(VMD::RUNNING_AWAY);
    std::sort(force.begin(), force.end());
    force.erase(std::unique(force.begin(), force.end()), force.end());

    anims.victimName = victimName;
    anims.forbidWalkAnimations = forbidWalkAnimations;
    anims.greetPositionLeft = greetPositionLeft;
    anims.greetPositionRight = greetPositionRight;
    anims.onSpotPosition = [this](engine::Transform* spot, float delay) { BroadcastSpotPosition(spot, delay); };
    anims.onWalkAnimatorBuilt = [this] { SetWalkMoverActions(); };
    anims.onRunAnimatorBuilt = [this] { SetRunMoverActions(); };
    if (engine::Object::FindObjectOfType<FadeQuadContainer>()) Messenger::Broadcast<float>(Events::FadeToClear, 1.0f);
    co_await anims.AssetBundleLoading(force);
    if (pendingWalkIn) {
        DisableTouch();
        RequestWalkIn(*pendingWalkIn);
        pendingWalkIn.reset();
    }

    Messenger::Broadcast(VE::VictimCompletelySpawned);
    if (anims.idleAnimator) matchingAnimatorLightTransform = anims.idleAnimator->GetMatchingLightAnimatorTransform();
    if (attic) {
        auto it = anims.loadedAnimsDict[VictimAnimations::Body].find(VMD::RUNNING_AWAY);
        if (giveClimbingVictimAnimation && it != anims.loadedAnimsDict[VictimAnimations::Body].end())
            giveClimbingVictimAnimation(it->second->front());
        RoomsHandler::tutorialVictimName = victimName;
    } else if (state != VictimState::WALKING_IN) {
        GoToTurnedOnInteractiveObjects(inUse);
        if (!storeLureObjects.HasActiveTransforms() || anims.danceAnimator) {
            if (!foundInteractiveObjectOnStart) TryIdle();
        } else if (!foundInteractiveObjectOnStart) {
            CheckAssetBundleFinishedThenLure();
        }
    }
    foundInteractiveObjectOnStart = false;
    startDone = true;
    StartHelpTimers();
    if (displayedHelp && !booedOnce) Messenger::Broadcast(VE::DisplayHint);
}

void VictimContainer::GetTouchInputParser() {
    if (touchInputParser) return;
    touchInputParser = GetComponent<TouchInputParser>().get();
    if (!touchInputParser) return;
    touchInputParser->OnRelease = [this](const VirtualTouch::VTouchPtr&, bool) { OnRelease(); };
}

void VictimContainer::OnRelease() {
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
        if (animator->AnimationToPlayName().find(VMD::SCARED_LARGE) != std::string::npos)
            Messenger::Broadcast<std::string>(VE::PlayingScaredLarge, animator->AnimationToPlayName());
        time = customTime < 0 ? animator->AnimationToPlayDuration() : customTime;
        activeAnimator = animator;
    }
    SetUpAnimationCoroutine(std::max(0.0f, time));
}

void VictimContainer::SetUpAnimationCoroutine(float time) {
    if (PreAnimationDelegate) {
        auto pre = std::move(PreAnimationDelegate);
        PreAnimationDelegate = nullptr;
        pre(time);
    }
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

void VictimContainer::StopAnimation() {
    PostAnimationDelegate = nullptr;
    activeAnimator.reset();
    StopCoroutine("Animating");
}

void VictimContainer::StartDelay(float seconds) { StartCoroutine("Delay", Delay(seconds)); }

engine::Routine VictimContainer::Delay(float seconds) {
    co_await engine::WaitForSeconds(seconds);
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
    const float h = cam->orthographicSize(), w = h * cam->aspect();
    const engine::Bounds b = outsideViewRenderer->bounds();
    return b.max().x > c.x - w && b.min().x < c.x + w && b.max().y > c.y - h && b.min().y < c.y + h;
}

void VictimContainer::Update() {
    if (!startDone) return;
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
    if (state == VictimState::SUPER_SCARED && !ActiveRoomHasPathPoints() && !IsBodyVisible()) {
        VictimWentOffScreen();
        testState = state;
        return;
    }
    if (state == VictimState::WALKING_IN) {
        if (IsBodyVisible()) state = VictimState::DEFAULT;
        testState = state;
        return;
    }
    if (IsRunningOutFromRoom() && run && run->IsMoving()) AdjustRunSpeedToGhost();
    testState = state;
}

void VictimContainer::ShiftLightDepth(bool behind) {
    if (!matchingAnimatorLightTransform) return;
    engine::Vector3 p = matchingAnimatorLightTransform->localPosition();
    p.z = behind ? std::abs(p.z) : -std::abs(p.z);
    matchingAnimatorLightTransform->SetLocalPosition(p);
}

void VictimContainer::StartHelpTimers() {
    if (RoomsHandler::CurrentRoomName() == RoomsHandler::ATTIC) return;
    StopCoroutine("StartFirstHintTimerOnceVisible");
    StartCoroutine("StartFirstHintTimerOnceVisible", StartFirstHintTimerOnceVisible());
    StopCoroutine("StartSecondHintTimerOnceVisible");
    StartCoroutine("StartSecondHintTimerOnceVisible", StartSecondHintTimerOnceVisible());
}

engine::Routine VictimContainer::StartFirstHintTimerOnceVisible() {
    if (displayedHelp || RoomsHandler::CurrentRoomName() == RoomsHandler::ATTIC) co_return;
    while (!IsBodyVisible()) co_await engine::NextFrame();
    StopCoroutine("DisplayHelpAfterTime");
    co_await StartCoroutine("DisplayHelpAfterTime", DisplayHelpAfterTime(1.0f));
    displayedHelp = true;
}

engine::Routine VictimContainer::StartSecondHintTimerOnceVisible() {
    if (displayedSecondHelp || !displayedHelp || RoomsHandler::CurrentRoomName() == RoomsHandler::ATTIC) co_return;
    while (!IsBodyVisible()) co_await engine::NextFrame();
    StopCoroutine("DisplayHelpAfterTime");
    co_await StartCoroutine("DisplayHelpAfterTime", DisplayHelpAfterTime(1.5f));
    displayedSecondHelp = true;
}

engine::Routine VictimContainer::DisplayHelpAfterTime(float factor) {
    co_await engine::WaitForSeconds(factor * static_cast<float>(helperTimer));
    Messenger::Broadcast<bool>(VE::GiveHelp, displayedHelp);
}

void VictimContainer::GoToTutorialPoint() {
    if (auto spot = engine::GameObject::FindWithTag("TutorialVictimSpot"))
        WalkToDestination(XY(spot->transform().get()));
    DisableTouch();
    StartCoroutine(WaitForTutorialThreshold());
}

engine::Routine VictimContainer::WaitForTutorialThreshold() {
    auto threshold = engine::GameObject::FindWithTag("TutorialThreshold");
    while (threshold && myTransform->position().x < threshold->transform()->position().x) co_await engine::NextFrame();
    EnableTouch();
}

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
    if (!stoppedByZoom) return;
    stoppedByZoom = false;
    for (const auto& r : GetComponentsInChildren<engine::Renderer>(true)) {
        auto it = rendererDictionary.find(r.get());
        if (it != rendererDictionary.end() && it->second) r->SetEnabled(true);
    }
    rendererDictionary.clear();
    if (!ActiveRoomHasPathPoints() && lightAnimationContainer) lightAnimationContainer->InactivateForSeconds(1.5f);
}

// [SECTION] Movement and lures -------------------------------------------------------------------

void VictimContainer::StartWalk(Move& mover, std::vector<engine::Vector2> destinations, float speed) {
    StartCoroutine(mover.DoMove(std::move(destinations), speed));
}

void VictimContainer::TryIdle() {
    if (state == VictimState::SITTING || state == VictimState::SUPER_SCARED || state == VictimState::SLEEPING ||
        state == VictimState::WASHING_HANDS)
        return;
    ShiftLightDepth(false);
    state = VictimState::DEFAULT;
    PostAnimationDelegate = [this] { CheckAssetBundleFinishedThenLure(); };
    if (DeviceMemory::isLow || !nervous) {
        StartAnimationCoroutine(anims.idleAnimator, -1);
        return;
    }
    anims.LoadAnimationsQueueMethod(
        VMD::IDLE_NERVOUS_LOOP, [this] { StartAnimationCoroutine(anims.nervousIdleAnimator, -1); }, false);
}

void VictimContainer::CheckAssetBundleFinishedThenLure() {
    if (state == VictimState::SUPER_SCARED || state == VictimState::OFF_SCREEN || state == VictimState::GREETING)
        return;
    EnableTouch();
    if (lightAnimationContainer) lightAnimationContainer->Activate();
    SetTouchArea(standArea);
    if (nervous && sweatParticles && !sweatParticles->isPlaying()) sweatParticles->Play();
    if (!anims.walkAnimator) TryIdle();
    anims.LoadAnimationsQueueMethod(
        {anims.GetWalkingLeftAnimName(), anims.GetWalkingRightAnimName()}, [this] { CheckLureObjects(); }, true);
}

bool VictimContainer::ShouldBackTrack() const {
    if (storeLureObjects.HasActiveTransforms()) {
        for (engine::Transform* spot : *storeLureObjects.GetActiveTransforms()) {
            const engine::Vector2 p = XY(spot);
            for (const engine::Vector2& b : backTrackPositions)
                if (SamePosition(p, b)) return false;
        }
    }
    return !backTrackPositions.empty();
}

void VictimContainer::CheckLureObjects() {
    if (state == VictimState::SUPER_SCARED || state == VictimState::OFF_SCREEN || state == VictimState::GREETING ||
        state == VictimState::WASHING_HANDS)
        return;
    if (ShouldBackTrack()) {
        std::vector<engine::Vector2> back(backTrackPositions.rbegin(), backTrackPositions.rend());
        StartWalk(*backTrack, back, 1.0f);
        return;
    }
    if (walk->IsMoving() || backTrack->IsMoving()) return;
    PostAnimationDelegate = nullptr;
    if (storeLureObjects.HasActiveTransforms()) MoveToTransform(storeLureObjects.GetActiveTransforms());
    else WalkToRandomX();
}

void VictimContainer::MoveToTransform(const StoreTransforms::Array& spots) {
    StopAnimation();
    if (!intentSounds.empty()) {
        for (const auto& source : GetComponentsInChildren<engine::AudioSource>()) source->Stop();
        const auto& clip =
            intentSounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(intentSounds.size())))];
        if (sitAudio && clip) sitAudio->PlayOneShot(clip);
    }
    std::vector<engine::Vector2> destinations;
    for (engine::Transform* spot : *spots) {
        const engine::Vector2 p = XY(spot);
        const bool passed = std::any_of(backTrackPositions.begin(), backTrackPositions.end(),
                                        [&](const engine::Vector2& b) { return SamePosition(p, b); });
        if (!passed) destinations.push_back(p);
    }
    if (destinations.empty()) destinations.push_back(XY(myTransform));
    const float speed = forbidWalkAnimations && DeviceMemory::isLow ? 1.0f : lureSpeedMultiplier;
    walk->ReachedDestination = nullptr;
    StartWalk(*walk, destinations, speed);
}

void VictimContainer::WalkToRandomX() {
    StopAnimation();
    if (edgeLeft && edgeRight) {
        const float x = myTransform->position().x;
        for (int i = 0; i < 4; ++i) {
            const float to = engine::Random::Range(edgeLeft->position().x, edgeRight->position().x);
            if (std::abs(to - x) > kShortestStroll) {
                walk->ReachedDestination = [this] { TryIdle(); };
                StartWalk(*walk, {engine::Vector2(to, walk->fixedYValue)}, 1.0f);
                return;
            }
        }
    }
    TryIdle();
}

void VictimContainer::WalkToDestination(engine::Vector2 destination) {
    walk->ReachedDestination = [this] { TryIdle(); };
    StartWalk(*walk, {destination}, 1.0f);
}

void VictimContainer::StopMoving() {
    if (walk) walk->StopMoving();
    if (backTrack) backTrack->StopMoving();
    if (anims.walkAnimator) anims.walkAnimator->Stop();
}

void VictimContainer::StopMovingIfMoving() {
    if ((walk && walk->IsMoving()) || (backTrack && backTrack->IsMoving())) {
        StopMoving();
        StartAnimationCoroutine(anims.idleAnimator, -1);
    }
}

void VictimContainer::QueueInteractAnimations(InteractiveObjectContainer* object) {
    auto* lure = dynamic_cast<LureContainer*>(object);
    const bool low = DeviceMemory::isLow;
    std::vector<std::string> names;
    if (!lure) {
        names = {VMD::SIT_PROFILE_LEFT,
                 VMD::SITTING_IDLE_PROFILE_LEFT,
                 VMD::SITTING_IDLE_PROFILE_NERVOUS_LEFT,
                 VMD::SLEEP_START,
                 VMD::SLEEP_LOOP,
                 VMD::SLEEP_END,
                 VMD::STAND_PROFILE_LEFT};
        if (low) std::erase(names, std::string(VMD::SITTING_IDLE_PROFILE_NERVOUS_LEFT));
    } else {
        switch (lure->interaction) {
        case LureContainer::Interaction::SIMPLE_LURE: names = {VMD::LIGHT_SWITCH}; break;
        case LureContainer::Interaction::LOOPING:
            names = {VMD::WASHING_HANDS_START, VMD::WASHING_HANDS_LOOP, VMD::WASHING_HANDS_END};
            break;
        case LureContainer::Interaction::DANCE: names = {VMD::DANCING}; break;
        case LureContainer::Interaction::LOW: names = {VMD::LIGHT_SWITCH_LOW}; break;
        case LureContainer::Interaction::SIT:
            names = low ? std::vector<std::string>{VMD::SIT, VMD::SITTING_IDLE, VMD::STAND}
                        : std::vector<std::string>{VMD::SIT, VMD::SITTING_IDLE, VMD::SITTING_IDLE_NERVOUS, VMD::STAND};
            break;
        case LureContainer::Interaction::SIT_PROFILE:
            names = {VMD::SIT_PROFILE_LEFT, VMD::SITTING_IDLE_PROFILE_LEFT, VMD::SITTING_IDLE_PROFILE_NERVOUS_LEFT,
                     VMD::STAND_PROFILE_LEFT};
            if (low) std::erase(names, std::string(VMD::SITTING_IDLE_PROFILE_NERVOUS_LEFT));
            break;
        case LureContainer::Interaction::ADVANCED_ANIMATION:
            if (lure->advancedAnimationName == VMD::ROCKINGHORSE) names = {VMD::ROCKINGHORSE};
            break;
        default: break;
        }
    }
    for (const std::string& n : names) anims.InjectAnimationToLoadAsync(n);
}

void VictimContainer::StoreTransformAndReact(InteractiveObjectContainer* lure) {
    if (!lure) return;
    anims.InjectAnimationToLoadAsync({VMD::WALKING_LEFT, VMD::WALKING_RIGHT, VMD::WALKING_TOWARDS, VMD::WALKING_AWAY});
    QueueInteractAnimations(lure);
    if (lure->scareOnLure) {
        GetNervous(lure->transform().get(), static_cast<int>(lure->scareLevel));
        storeLureObjects.StoreTransform(lure->GetInteractSpots());
        return;
    }
    if (IsRunningOutFromRoom()) return;
    storeLureObjects.StoreTransform(lure->GetInteractSpots());
    const bool mediumActive = activeAnimator && activeAnimator == anims.mediumScareAnimator;
    if (state != VictimState::SLEEPING && !mediumActive) CheckAssetBundleFinishedThenLure();
}

void VictimContainer::StoreTransformLowPrio(InteractiveObjectContainer* lure) {
    if (!lure) return;
    QueueInteractAnimations(lure);
    storeLureObjects.StoreTransformLowPrio(lure->GetInteractSpots());
}

void VictimContainer::RemoveTransform(const StoreTransforms::Array& spots) {
    const StoreTransforms::Array before = storeLureObjects.GetActiveTransforms();
    storeLureObjects.RemoveTransform(spots);
    if (before != storeLureObjects.GetActiveTransforms() && state == VictimState::DEFAULT && walk->IsMoving()) {
        StopMoving();
        TryIdle();
    }
}

std::vector<InteractiveObjectContainer*> VictimContainer::StoreTurnedOnInteractiveObjects(
    std::vector<std::string>& forceLoad) {
    std::vector<InteractiveObjectContainer*> objects;
    for (const auto& o : engine::Object::FindObjectsOfType<InteractiveObjectContainer>()) {
        if (!o->enabled() || !o->IsTurnedOn()) continue;
        objects.push_back(o.get());
        if (o->IsLuring()) storeLureObjects.StoreTransform(o->UpdateAndGetInteractSpots());
        const std::string towards = anims.GetWalkingTowardsAnimName(), away = anims.GetWalkingAwayAnimName();
        if (auto* lure = dynamic_cast<LureContainer*>(o.get())) {
            switch (lure->interaction) {
            case LureContainer::Interaction::SIMPLE_LURE: forceLoad.push_back(VMD::LIGHT_SWITCH); break;
            case LureContainer::Interaction::LOOPING:
                forceLoad.insert(forceLoad.end(), {VMD::WASHING_HANDS_LOOP, towards});
                break;
            case LureContainer::Interaction::DANCE: forceLoad.push_back(VMD::DANCING); break;
            case LureContainer::Interaction::LOW: forceLoad.push_back(VMD::LIGHT_SWITCH_LOW); break;
            case LureContainer::Interaction::SIT:
                forceLoad.insert(forceLoad.end(), {VMD::SITTING_IDLE, towards});
                break;
            case LureContainer::Interaction::SIT_PROFILE:
                forceLoad.insert(forceLoad.end(), {VMD::SITTING_IDLE_PROFILE_LEFT, away, towards});
                break;
            case LureContainer::Interaction::ADVANCED_ANIMATION:
                if (lure->gameObject()->name() == "Horse") forceLoad.insert(forceLoad.end(), {VMD::ROCKINGHORSE, away});
                break;
            default: break;
            }
        } else {
            forceLoad.insert(forceLoad.end(), {VMD::SLEEP_LOOP, towards});
        }
        if (o->onStart == InteractiveObjectContainer::OnStart::INTERACT && state != VictimState::WALKING_IN) {
            const auto& spots = o->UpdateAndGetInteractSpots();
            if (spots->size() > 1)
                for (engine::Transform* s : *spots) StoreForBackTrack(XY(s));
            foundInteractiveObjectOnStart = true;
        } else if (o->onStart == InteractiveObjectContainer::OnStart::LURE) {
            forceLoad.insert(forceLoad.end(),
                             {anims.GetWalkingLeftAnimName(), anims.GetWalkingRightAnimName(), towards, away});
        }
    }
    return objects;
}

void VictimContainer::GoToTurnedOnInteractiveObjects(const std::vector<InteractiveObjectContainer*>& objects) {
    for (InteractiveObjectContainer* o : objects) {
        if (!o->enabled() || !o->IsTurnedOn() || o->onStart != InteractiveObjectContainer::OnStart::INTERACT) continue;
        engine::Transform* spot = o->GetFinalInteractSpot();
        if (!spot) continue;
        const engine::Vector3 at = spot->position();
        myTransform->SetPosition({at.x, at.y, myTransform->position().z});
        foundInteractiveObjectOnStart = true;
        Messenger::Broadcast<engine::Vector2>(Events::Reached, XY(spot));
        if (depthComponent) depthComponent->InitDepth();
    }
}

void VictimContainer::StoreForBackTrack(engine::Vector2 position) {
    for (const engine::Vector2& b : backTrackPositions)
        if (SamePosition(b, position)) return;
    backTrackPositions.push_back(position);
}

void VictimContainer::UnloadBackTrack(engine::Vector2 position) {
    if (!backTrackPositions.empty() && SamePosition(backTrackPositions.back(), position)) backTrackPositions.pop_back();
    if (backTrackPositions.empty()) CheckAssetBundleFinishedThenLure();
}

void VictimContainer::WalkDirection(int index, float speed, MoveAnimDelegate again) {
    if (!(walk->IsMoving() || backTrack->IsMoving())) return;
    ShiftLightDepth(index == 0);
    auto animator = nervous && anims.nervousWalkAnimator ? anims.nervousWalkAnimator : anims.walkAnimator;
    if (!animator) return;
    if (!animator->AnimateForIndex(index, speed)) TryMoveAnimAgain(again, speed);
    else activeAnimator = animator;
}

void VictimContainer::RunDirection(int index, float speed, MoveAnimDelegate again) {
    if (!run->IsMoving()) return;
    ShiftLightDepth(index == 0);
    if (!anims.runAnimator) return;
    if (!anims.runAnimator->AnimateForIndex(index, speed)) TryMoveAnimAgain(again, speed);
    else activeAnimator = anims.runAnimator;
}

void VictimContainer::WalkUp(float s) { WalkDirection(0, s, &VictimContainer::WalkUp); }
void VictimContainer::WalkDown(float s) { WalkDirection(1, s, &VictimContainer::WalkDown); }
void VictimContainer::WalkRight(float s) { WalkDirection(2, s, &VictimContainer::WalkRight); }
void VictimContainer::WalkLeft(float s) { WalkDirection(3, s, &VictimContainer::WalkLeft); }
void VictimContainer::RunUp(float s) { RunDirection(0, s, &VictimContainer::RunUp); }
void VictimContainer::RunDown(float s) { RunDirection(1, s, &VictimContainer::RunDown); }
void VictimContainer::RunRight(float s) { RunDirection(2, s, &VictimContainer::RunRight); }
void VictimContainer::RunLeft(float s) { RunDirection(3, s, &VictimContainer::RunLeft); }

void VictimContainer::TryMoveAnimAgain(MoveAnimDelegate again, float speed) {
    StartCoroutine(MoveAnimAgainNextFrame(again, speed, ++moveAnimAgainIndex));
}

engine::Routine VictimContainer::MoveAnimAgainNextFrame(MoveAnimDelegate again, float speed, int index) {
    co_await engine::NextFrame();
    if (index == moveAnimAgainIndex) (this->*again)(speed);
}

void VictimContainer::SetWalkMoverActions() {
    for (Move* m : {walk.get(), backTrack.get()}) {
        if (!m) continue;
        m->MovingDown = [this](float s) { WalkDown(s); };
        m->MovingUp = [this](float s) { WalkUp(s); };
        m->MovingLeft = [this](float s) { WalkLeft(s); };
        m->MovingRight = [this](float s) { WalkRight(s); };
    }
}

void VictimContainer::SetRunMoverActions() {
    if (!run) return;
    run->MovingDown = [this](float s) { RunDown(s); };
    run->MovingUp = [this](float s) { RunUp(s); };
    run->MovingLeft = [this](float s) { RunLeft(s); };
    run->MovingRight = [this](float s) { RunRight(s); };
}

// [SECTION] Scares and nervousness ---------------------------------------------------------------

void VictimContainer::CalculateNervosity(engine::Transform* scareSource) {
    if (std::find(nervousObjects.begin(), nervousObjects.end(), scareSource) != nervousObjects.end()) return;
    nervousObjects.push_back(scareSource);
    if (static_cast<int>(nervousObjects.size()) >= nervosityPoints && !nervous) {
        nervous = true;
        if (sweatParticles) sweatParticles->Play();
        if (OnNervousDelegate) OnNervousDelegate();
        Messenger::Broadcast(VE::StartHeartBeat);
    }
}

void VictimContainer::ResetNervousity() {
    nervousObjects.clear();
    if (!nervous) return;
    nervous = false;
    if (sweatParticles) sweatParticles->Stop();
    if (OnCalmDelegate) OnCalmDelegate();
    Messenger::Broadcast(VE::StopHeartBeat);
}

void VictimContainer::GetNervous(engine::Transform* scareSource, int scareLevel) {
    if (activeAnimator && activeAnimator == anims.mediumScareAnimator) return;
    Messenger::Broadcast(VE::WakeUp);
    ShiftLightDepth(false);
    const bool medium = scareLevel == static_cast<int>(InteractiveObjectContainer::ScareLevel::MEDIUM);
    if (medium && state == VictimState::SLEEPING) {
        state = VictimState::DEFAULT;
        if (reactParticles) reactParticles->Play();
        PostAnimationDelegate = [this] { CheckAssetBundleFinishedThenLure(); };
        StartAnimationCoroutine(anims.reactAnimator, -1);
    } else if (state == VictimState::DEFAULT || state == VictimState::SITTING || state == VictimState::WASHING_HANDS) {
        state = VictimState::DEFAULT;
        StopCoroutine("Delay");
        if (reactParticles) reactParticles->Play();
        PostAnimationDelegate = [this] { CheckAssetBundleFinishedThenLure(); };
        StopMoving();
        auto animator = medium ? anims.mediumScareAnimator : anims.reactAnimator;
        if (animator) StartAnimationCoroutine(animator, -1);
    } else {
        return;
    }
    SetTouchArea(standArea);
    CalculateNervosity(scareSource);
}

void VictimContainer::OnCloseVisibleBoo() {
    if (IsRunningOutFromRoom()) {
        run->OverrideSpeedMultiplier(curSpeedMultiply);
        curSpeedMultiply += addSpeedMultiply;
        StartCoroutine("AfterScareDelayed", AfterScareDelayed());
        return;
    }
    if (state == VictimState::PANTING) {
        DisableTouch();
    } else {
        state = VictimState::DEFAULT;
        StopCoroutine("Delay");
    }
    StopCoroutine("MediumScareDelayed");
    StartCoroutine("MediumScareDelayed", MediumScareDelayed());
}

engine::Routine VictimContainer::AfterScareDelayed() {
    co_await engine::WaitForSeconds(1.0f);
    Messenger::Broadcast(VE::AfterScare);
}

engine::Routine VictimContainer::MediumScareDelayed() {
    if (lightAnimationContainer) lightAnimationContainer->Inactivate();
    anims.InjectAnimationToLoadAsync(VMD::SCARED_MEDIUM);
    co_await engine::WaitForSeconds(mediumScareDelay);
    anims.LoadAnimationsQueueMethod(
        VMD::SCARED_MEDIUM, [this] { DoMediumScare(); }, true);
}

void VictimContainer::DoMediumScare() {
    StartHelpTimers();
    booedOnce = true;
    ShiftLightDepth(false);
    Messenger::Broadcast(VE::Scared);
    StopMovingIfMoving();
    if (state != VictimState::PANTING)
        PreAnimationDelegate = [this](float time) {
            if (lightAnimationContainer) lightAnimationContainer->InactivateForSeconds(time);
        };
    PostAnimationDelegate = [this] { AfterScare(); };
    StartAnimationCoroutine(anims.mediumScareAnimator, -1);
}

void VictimContainer::AfterScare() {
    Messenger::Broadcast(VE::AfterScare);
    if (state != VictimState::PANTING) {
        CheckAssetBundleFinishedThenLure();
    } else {
        state = VictimState::OFF_SCREEN;
        run->SetPanting(false);
    }
}

void VictimContainer::OnHiddenBoo() {
    if (IsRunningOutFromRoom()) return;
    if (ghostContainer) ghostContainer->AddScaredVictim(victimName);
    StopCoroutine("Delay");
    state = VictimState::SUPER_SCARED;
    StopMovingIfMoving();
    StopCoroutine("BigScareDelayed");
    StartCoroutine("BigScareDelayed", BigScareDelayed());
    ResetNervousity();
    PostAnimationDelegate = nullptr;
}

engine::Routine VictimContainer::BigScareDelayed() {
    if (lightAnimationContainer) lightAnimationContainer->Inactivate();
    anims.InjectAnimationToLoadAsync(VMD::SCARED_LARGE);
    co_await engine::WaitForSeconds(bigScareDelay);
    anims.LoadAnimationsQueueMethod(
        VMD::SCARED_LARGE, [this] { DoBigScare(); }, true);
}

void VictimContainer::DoBigScare() {
    ShiftLightDepth(false);
    Messenger::Broadcast(VE::Scared);
    StopCoroutine("DisplayHelpAfterTime");
    booedOnce = true;
    curSpeedMultiply = overrideSpeedMultiplier;
    if (lightAnimationContainer) lightAnimationContainer->Inactivate();
    StopMovingIfMoving();
    PostAnimationDelegate = [this] { RunOut(); };
    anims.InjectAnimationToLoadAsync({VMD::RUNNING_AWAY, VMD::RUNNING_LEFT, VMD::RUNNING_RIGHT, VMD::RUNNING_TOWARDS});
    StartAnimationCoroutine(anims.bigScareAnimator, -1);
    SetTouchArea(standArea);
}

void VictimContainer::RunOut() {
    Messenger::Broadcast(VE::StartRunningOut);
    StopAnimation();
    if (!anims.runAnimator) {
        // Tried and missing: the victim runs without its running animation rather than stay.
        const std::vector<std::string> names{VMD::RUNNING_AWAY, VMD::RUNNING_LEFT, VMD::RUNNING_RIGHT,
                                             VMD::RUNNING_TOWARDS};
        if (!std::all_of(names.begin(), names.end(), [this](const std::string& n) { return anims.IsMissing(n); })) {
            anims.LoadAnimationsQueueMethod(
                names, [this] { RunOut(); }, true);
            return;
        }
    }
    DoorContainer* door = GetValidVictimDoor({}, {});
    fromRoomName = RoomsHandler::CurrentRoomName();
    const float x = myTransform->position().x;
    float target = x + 100.0f;
    if (door) {
        goingToRoomName = door->levelToLoad;
        const float doorX = door->transform()->position().x;
        target = doorX > x ? doorX + 100.0f : doorX - 100.0f;
    } else {
        // No door for victims here: off by the nearer side of the screen.
        auto cam = engine::Camera::main();
        const float centre = cam ? cam->transform()->position().x : 0.0f;
        target = x >= centre ? x + 100.0f : x - 100.0f;
    }
    StartCoroutine(run->DoMove({engine::Vector2(target, run->fixedYValue)}, 1.0f));
}

void VictimContainer::AnimateGreetGhost() {
    StopCoroutine("Delay");
    state = VictimState::GREETING;
    ResetNervousity();
    StopMoving();
    PostAnimationDelegate = [this] { AfterGreet(); };
    PreAnimationDelegate = [this](float time) {
        if (lightAnimationContainer) lightAnimationContainer->InactivateForSeconds(time);
    };
    StartAnimationCoroutine(anims.ghostSpottedAnimator, -1);
}

void VictimContainer::AfterGreet() {
    state = VictimState::DEFAULT;
    CheckAssetBundleFinishedThenLure();
}

void VictimContainer::BroadcastSpotPosition(engine::Transform* spot, float delay) {
    Messenger::Broadcast<engine::Transform*, float>(VE::SpotPosition, spot, delay);
    engine::Transform* first = spot && spot->childCount() > 0 ? spot->GetChild(0).get() : nullptr;
    Messenger::Broadcast<engine::Transform*, float>(VE::PostSpotPosition, first, delay);
}

void VictimContainer::AdjustRunSpeedToGhost() {
    DisableTouch();
    if (!ghostContainer || !scareArea) return;
    const engine::Vector2 c = scareArea->GetCenter();
    const engine::Vector2 g = XY(ghostContainer->transform().get());
    distanceToGhost = std::sqrt((c.x - g.x) * (c.x - g.x) + (c.y - g.y) * (c.y - g.y));
    const float factor = distanceToGhost > 2.0f ? 1.0f : (2.0f - 0.5f * std::abs(distanceToGhost)) * 1.3f;
    SpeedMultiply(factor);
}

void VictimContainer::SpeedMultiply(float factor) {
    if (state == VictimState::OFF_SCREEN) run->OverrideSpeedMultiplier(factor);
    else if (state == VictimState::SUPER_SCARED) run->OverrideSpeedMultiplier(factor != 1.0f ? factor * 0.7f : factor);
}

void VictimContainer::AnimateHallwayPanting() {
    if (distanceToGhost < 2.0f) {
        run->SetPanting(false);
        return;
    }
    state = VictimState::PANTING;
    EnableTouch();
    anims.LoadAnimationsQueueMethod(
        VMD::PANTING, [this] { DoHallwayPanting(); }, true);
}

void VictimContainer::DoHallwayPanting() {
    ShiftLightDepth(false);
    PostAnimationDelegate = [this] { AfterHallwayPanting(); };
    StartAnimationCoroutine(anims.pantingAnimator, -1);
    DelayDelegate = [this] { DisableTouch(); };
    const float duration = anims.pantingAnimator ? anims.pantingAnimator->AnimationToPlayDuration() : 0.0f;
    StartDelay(std::max(0.0f, duration - 1.5f * mediumScareDelay));
}

void VictimContainer::AfterHallwayPanting() {
    state = VictimState::OFF_SCREEN;
    run->SetPanting(false);
}

void VictimContainer::AnimateNormalRoomPanting() {
    state = VictimState::DEFAULT;
    anims.LoadAnimationsQueueMethod(
        VMD::PANTING,
        [this] {
            PostAnimationDelegate = [this] { TryIdle(); };
            StartAnimationCoroutine(anims.pantingAnimator, -1);
        },
        true);
}

// [SECTION] Room transitions ---------------------------------------------------------------------

DoorContainer* VictimContainer::GetValidVictimDoor(const std::string& ignoreThis, const std::string& findThis) const {
    std::vector<DoorContainer*> doors;
    for (const auto& d : engine::Object::FindObjectsOfType<DoorContainer>())
        if (d->gameObject()->CompareTag("VictimDoor")) doors.push_back(d.get());
    if (findThis.empty()) {
        std::vector<DoorContainer*> valid;
        for (DoorContainer* d : doors)
            if (d->levelToLoad != ignoreThis && !d->levelToLoad.empty()) valid.push_back(d);
        if (!valid.empty()) return valid[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(valid.size())))];
    }
    for (DoorContainer* d : doors)
        if (d->levelToLoad == findThis) return d;
    return nullptr;
}

void VictimContainer::WalkIn(engine::Vector3 spawnerPos) {
    state = VictimState::WALKING_IN;
    DoorContainer* door = GetValidVictimDoor({}, fromRoomName);
    if (door) {
        const float doorX = door->transform()->position().x;
        const engine::Vector3 at = myTransform->position();
        const float x = doorX > at.x ? doorX + enterRoomOffset : doorX - enterRoomOffset;
        myTransform->SetPosition({x, at.y, at.z});
    }
    if (lightAnimationContainer) lightAnimationContainer->Inactivate();
    DisableTouch();
    if (door) StartCoroutine("ActivateThingsAfterPassingDoor", ActivateThingsAfterPassingDoor(door));
    const engine::Vector2 destination(spawnerPos.x, spawnerPos.y);
    // A victim walking in as it is created sets off once its movers and animations are there.
    if (!walk) {
        pendingWalkIn = destination;
        return;
    }
    RequestWalkIn(destination);
}

void VictimContainer::RequestWalkIn(engine::Vector2 destination) {
    auto go = [this, destination] { WalkToDestination(destination); };
    anims.LoadAnimationsQueueMethod({anims.GetWalkingLeftAnimName(), anims.GetWalkingRightAnimName()}, go, true);
}

engine::Routine VictimContainer::ActivateThingsAfterPassingDoor(DoorContainer* door) {
    const float doorX = door->transform()->position().x;
    if (doorX > 0) {
        while (myTransform->position().x > doorX) {
            DisableTouch();
            co_await engine::NextFrame();
        }
    } else {
        while (myTransform->position().x < doorX) {
            DisableTouch();
            co_await engine::NextFrame();
        }
    }
    EnableTouch();
    if (lightAnimationContainer) lightAnimationContainer->Activate();
}

void VictimContainer::VictimWentOffScreen() {
    if (state == VictimState::OFF_SCREEN) return;
    leftRoomFirst = true;
    StopCoroutine("AutoSetVictims");
    StartCoroutine("AutoSetVictims", AutoSetVictims(5.0f));
    Messenger::Broadcast(VE::AfterScare);
    Messenger::Broadcast<std::string>(Events::VictimLeftScreen, victimName);
    state = VictimState::OFF_SCREEN;
    if (RoomsHandler::CurrentRoomName() == RoomsHandler::ATTIC)
        run->SetMoveSpeedX(2.0f * AtticCameraContainer::moveSpeed);
}

void VictimContainer::MoveToAnotherRoomAndDestroy(const std::string& notThisRoom) {
    if (notThisRoom.empty()) RoomsHandler::SetVictimsInRooms({}, {}, {}, {}, RoomsHandler::victimNames);
    else RoomsHandler::SetVictimsInRooms({}, victimName, notThisRoom, {}, RoomsHandler::victimNames);
    if (!destroying) {
        destroying = true;
        engine::Object::Destroy(gameObject());
    }
}

engine::Routine VictimContainer::AutoSetVictims(float waitTime) {
    co_await engine::WaitForSeconds(waitTime);
    MoveToAnotherRoomAndDestroy(spawnRoomName);
}

void VictimContainer::OnPreSwitchRoom(CRoom* goToRoom) {
    if (destroying) return;
    anims.UnloadRoomSpecificAnims();
    StopCoroutine("AutoSetVictims");
    const std::string target = goToRoom ? goToRoom->gameObject()->name() : std::string();
    if (goingToRoomName.empty() || target != goingToRoomName) {
        MoveToAnotherRoomAndDestroy(fromRoomName);
        return;
    }
    if (goToRoom && pathFinder && pathFinder->HasPoints(goToRoom)) return;
    ++chasedToNewRoomCount;
    if (chasedToNewRoomCount < maxNumberOfChases) return;
    RunOutForGood(target);
}

// The figure that runs off through the door: the victim's own layers, drawn as the victim is.
engine::Ref<engine::GameObject> VictimContainer::MakeRunOutFigure() const {
    auto figure = engine::GameObject::Create("RunOutFigure");
    for (const char* name : {"Animator", "MatchingAnimatorLight", "MatchingAnimatorFace"}) {
        auto own = myTransform->Find(name);
        if (!own) continue;
        auto layer = engine::GameObject::Create(name);
        layer->transform()->SetParent(figure->transform(), false);
        layer->transform()->SetLocalPosition(own->localPosition());
        layer->transform()->SetLocalScale(own->localScale());
        layer->SetLayer(own->gameObject()->layer());
        layer->AddComponent<engine::MeshFilter>();
        auto renderer = layer->AddComponent<engine::MeshRenderer>();
        if (auto ownRenderer = own->gameObject()->GetComponent<engine::Renderer>())
            renderer->SetSharedMaterial(ownRenderer->sharedMaterial());
        layer->AddComponent<MeshAnimator>();
        if (std::string(name) != "Animator")
            layer->AddComponent<MatchingMeshAnimator>()->animationNameEnd =
                std::string(name) == "MatchingAnimatorLight" ? "_Light" : "_Face";
    }
    return figure;
}

void VictimContainer::RunOutForGood(const std::string& enteredRoom) {
    // (the room the ghost follows it into: while it switches in, the active room is still the one
    // left, or none)
    const std::string current = enteredRoom.empty() ? RoomsHandler::CurrentRoomName() : enteredRoom;
    RoomsHandler::SetVictimsInRooms({}, victimName, current, {}, RoomsHandler::victimNames);
    if (!DeviceMemory::isLow && startRunOut) {
        DoorContainer* door = GetValidVictimDoor(fromRoomName, {});
        if (!door) door = GetValidVictimDoor({}, fromRoomName);
        if (door) {
            auto figure = runOutTemplate ? engine::Object::Instantiate(runOutTemplate) : MakeRunOutFigure();
            const std::string running = door->transform()->position().x > 0 ? VMD::RUNNING_RIGHT : VMD::RUNNING_LEFT;
            if (figure && startRunOut) startRunOut(*figure, *door, runSpeedX, running, victimName);
        }
    }
    if (!destroying) {
        destroying = true;
        engine::Object::Destroy(gameObject());
    }
}

void VictimContainer::OnSwitchedRoom() {
    if (destroying) return; // already moved to another room and on its way out
    if (run) run->ReachedFinalPathPoint = [this] { OnLeaveRoom(); };
    RoomsHandler::dontSpawnThisVictim = victimName;
    if (state == VictimState::SUPER_SCARED) state = VictimState::OFF_SCREEN;
    if (RoomsHandler::CurrentRoomName() != goingToRoomName) return;
    if (ActiveRoomHasPathPoints()) {
        StartRunningInCorridor();
    } else {
        RoomsHandler::dontSpawnThisVictim.clear();
        ResetVictim();
    }
}

void VictimContainer::StartRunningInCorridor() {
    DoorContainer* door = GetValidVictimDoor(fromRoomName, {});
    if (!door) {
        // A corridor with no way on for victims: the run goes on out of sight, and the victim
        // is reassigned when the ghost leaves.
        goingToRoomName.clear();
        state = VictimState::OFF_SCREEN;
        return;
    }
    goingToRoomName = door->levelToLoad;
    lePath = pathFinder->GetPathAndSetDistance(fromRoomName, goingToRoomName);
    const bool first = leftRoomFirst;
    leftRoomFirst = false;
    SetupBasics();
    run->StopMoving();
    fromRoomName = RoomsHandler::CurrentRoomName();
    state = VictimState::OFF_SCREEN;
    if (lePath.empty()) return;
    StartCoroutine(run->DoPathMove(first ? 1.0f : -1.5f, lePath, 1.0f));
}

void VictimContainer::ResetVictim() {
    Spawner* spawner = nullptr;
    for (const auto& s : engine::Object::FindObjectsOfType<Spawner>())
        if (s->spawnVictims) {
            spawner = s.get();
            break;
        }
    storeLureObjects.ClearTransforms();
    if (!spawner || chasedToNewRoomCount >= maxNumberOfChases) {
        MoveToAnotherRoomAndDestroy(spawnRoomName);
        return;
    }
    spawner->SetWalkInChance(0);
    RoomsHandler::SetVictimsInRooms(RoomsHandler::CurrentRoomName(), victimName, {}, {}, RoomsHandler::victimNames);
    // A panting begun in the corridor must not end in this room: its end would send the victim
    // off screen where it stands.
    StopAnimation();
    state = VictimState::DEFAULT;
    goingToRoomName.clear();
    SetupBasics();
    ResetNervousity();
    run->StopMoving();
    walk->StopMoving();
    backTrack->StopMoving();
    const engine::Vector3 at = spawner->transform()->position();
    myTransform->SetPosition({at.x, at.y, myTransform->position().z});
    if (depthComponent) depthComponent->InitDepth();
    if (leftRoomFirst) {
        if (lightAnimationContainer) lightAnimationContainer->Activate();
        if (DeviceMemory::isLow) TryIdle();
        else AnimateNormalRoomPanting();
    } else {
        WalkIn(at);
    }
    fromRoomName.clear();
    anims.LoadNewRoomSpecificAnims();
    StartHelpTimers();
    storeLureObjects.ClearTransforms();
    backTrackPositions.clear();
}

void VictimContainer::OnFadeToBlack() {
    if (RoomsHandler::CurrentRoomName() == RoomsHandler::ATTIC && !destroying) {
        destroying = true;
        engine::Object::Destroy(gameObject());
    }
}

void VictimContainer::DoneFading(bool isBlack) {
    if (isBlack && run) run->ReachedFinalPathPoint = nullptr;
}

} // namespace Wispen
