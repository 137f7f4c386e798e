// Lures: switching, light, the calls to the victim, the victim's arrival, seats, dances, the
// bucket, the hot spot inside and the touch (taps, swipes and a press parser beside a drag one).
#include "games/ghost_house/house/Lure.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/house/HotSpots.h"
#include "games/ghost_house/house/HouseEvents.h"
#include "games/ghost_house/kit/DepthHandler.h"
#include "games/ghost_house/kit/TouchInputParser.h"
#include "games/ghost_house/kit/VumoEvents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace Wispen {

namespace {
// Names under which coroutines are started, so that a later step can cancel one by name. Each is
// stopped before it is started again, which keeps at most one wait pending per name.
constexpr const char* kDelayedSwitch = "SwitchStateDelayedCoroutine";
constexpr const char* kTouchLock = "TouchLock";
constexpr const char* kNervousCall = "NervousCall";
} // namespace

// A kind not listed here counts as luring: one added to the enum would call the victim when
// switched on, send StopLure when switched off and be expected to have interact spots.
bool LureContainer::IsLuringKind() const {
    switch (interaction) {
    case Interaction::NERVOSITY:
    case Interaction::COSMETIC:
    case Interaction::BUCKET: return false;
    default: return true;
    }
}

LureContainer::LureContainer() = default;
LureContainer::~LureContainer() = default;

void LureContainer::Awake() { myTransform = transform().get(); }

// Needs OnEnable to have run, since the animators used here are built there. Setting `started`
// tells later OnEnable calls to restore the resting look themselves.
void LureContainer::Start() {
    started = true;
    if (interaction == Interaction::LOW) lowInteraction = true;
    if (interaction == Interaction::SIT_PROFILE) sitFromSide = true;
    if (interaction == Interaction::BUCKET) {
        bucketSplashArea = GetCBAreaOptional(bucketSplashAreaName);
        if (!bucketSplashArea) engine::Debug::LogError("Bucket " + gameObject()->name() + " has no splash area");
    }
    if (depthObject) {
        if (CBArea* area = GetCBAreaOptional(depthAreaTestName)) {
            m_Depth = forceDepth ? std::make_unique<DepthHandler>(myTransform, area, groundedObject, collisionThickness,
                                                                  std::vector<std::string>{}, false, forceDepthValue,
                                                                  transparent)
                                 : std::make_unique<DepthHandler>(myTransform, area, groundedObject, collisionThickness,
                                                                  std::vector<std::string>{}, false, transparent);
            // A lure that is not active must not stay in the depth list; OnEnable adds the handler
            // again.
            if (!isActiveAndEnabled()) m_Depth->RemoveFromList();
        }
    }
    // StartOn may already have run by now. A lure that is on or busy animating keeps its look and
    // its light sign instead of being reset to off.
    if (!m_Run.busy() && !state.IsTurnedOn()) {
        AnimateOffState();
        if (m_HotSpot) m_HotSpot->SetEnabled(false);
        // At rest the field holds the next change negated (switching on adds the amount).
        affectLightLevel = invertStates ? std::abs(affectLightLevel) : -std::abs(affectLightLevel);
    }
    UpdateInteractSpots();
}

void LureContainer::OnEnable() {
    myTransform = transform().get();
    m_HotSpot = GetComponent<HotSpotContainer>().get();
    if (m_HotSpot) {
        m_HotSpot->GhostInsideHotspotDelegate = [this] { OnGhostInHotSpot(); };
        m_HotSpot->GhostLeftHotspotDelegate = [this] { OnGhostLeftHotspot(); };
    }
    myAudio = GetComponent<engine::AudioSource>().get();
    // OnDisable stops all coroutines, including a running touch lock that would have cleared this
    // flag, and it unhooks the release that sets tappingEnabled again. Without these two resets a
    // lure disabled at such a moment would come back refusing taps.
    overrideTouchDisabled = false;
    tappingEnabled = true;

    luringObject = IsLuringKind();
    if (luringObject && (!interactSpots || interactSpots->empty()))
        engine::Debug::LogError("Interactive lure object " + gameObject()->name() + " is missing interact spot");
    vumoEvents = GetComponentInChildren<VumoEvents>().get();
    if (!vumoEvents) engine::Debug::LogError("vumoEvents may not be null!");

    // The sitting kinds answer an arrival with Sit, the other luring kinds with Interact; kinds
    // that do not lure ignore arrivals.
    const bool sitKind = interaction == Interaction::SIT || interaction == Interaction::SIT_PROFILE;
    AddListener<CRoom*>(Events::PreSwitchRoom, [this](CRoom* room) { AffectInitLight(room); });
    if (luringObject && !sitKind)
        AddListener<engine::Vector2>(Events::Reached, [this](engine::Vector2 at) { Interact(at); });
    if (sitKind) {
        AddListener<engine::Vector2>(Events::Reached, [this](engine::Vector2 at) { Sit(at); });
        AddListener<>(Events::VisibleBigBoo, [this] { ResetSitting(); });
        AddListener<>(Events::HiddenBigBoo, [this] { ResetSitting(); });
    }
    // A dance does not listen for Lure, so a call from another lure leaves its switch-back timer
    // running. The other kinds drop their timer on that event in StopInteract.
    if (interaction == Interaction::DANCE) {
        AddListener<>(Events::VisibleBigBoo, [this] { OnDancingBoo(); });
        AddListener<>(Events::HiddenBigBoo, [this] { OnDancingBoo(); });
    } else {
        AddListener<InteractiveObjectContainer*>(Events::Lure,
                                                 [this](InteractiveObjectContainer* o) { StopInteract(o); });
    }
    if (interaction == Interaction::LOOPING)
        AddListener<float>(Events::StartInteractLoop, [this](float d) { SwitchStateDelayed(d); });
    AddListener<>(Events::HiddenBigBoo, [this] { LetGhostOut(); });
    AddListener<>(Events::Scared, [this] { StopSwitchStateDelayed(); });
    AddListener<LureContainer*>(Events::DoTheDANCE, [this](LureContainer*) { ShowObject(); });
    if (interaction == Interaction::ADVANCED_ANIMATION) {
        // The object stays hidden and untouchable from AdvancedInteractStart until one of these
        // events arrives.
        for (const char* e : {Events::AdvancedInteractFinished, Events::Scared, Events::WakeUp})
            AddListener<>(e, [this] { ShowObject(); });
        AddListener<>(Events::AdvancedInteractStart, [this] { HideObject(); });
    }
    AddListener<>(Events::EndAllThings, [this] { DisableTouch(); });
    if (m_Depth) m_Depth->AddToList();

    WireTouch();

    // With inverted states the object rests in its switched-on look.
    auto make = [&](const AnimListPtr& list, const AnimListPtr& light, bool loop) {
        AnimListPtr body = list ? list : std::make_shared<AnimList>();
        if (light) return std::make_unique<AnimateQueued>(body, light, nullptr, myTransform, loop);
        return std::make_unique<AnimateQueued>(body, myTransform, loop);
    };
    const bool inv = invertStates;
    // The last run still refers to one of the old animators, so it is dropped before they are
    // replaced.
    m_Run = {};
    // The exchange of lists is settled here once, so the switching code can use m_On and m_Off
    // without asking about inversion. The on animation loops except for NERVOSITY.
    m_On = make(inv ? switchedOffAnimations : switchedOnAnimations,
                inv ? switchedOffLightAnimations : switchedOnLightAnimations, interaction != Interaction::NERVOSITY);
    m_Start = make(inv ? stopAnimations : startAnimations, inv ? stopLightAnimations : startLightAnimations, false);
    m_Stop = make(inv ? startAnimations : stopAnimations, inv ? startLightAnimations : stopLightAnimations, false);
    m_Off = make(inv ? switchedOnAnimations : switchedOffAnimations,
                 inv ? switchedOnLightAnimations : switchedOffLightAnimations, true);

    // Start does this on the first enable but does not run again, so a lure enabled later returns
    // to its off look, closed hot spot and resting light sign here.
    if (started) {
        AnimateOffState();
        if (m_HotSpot) m_HotSpot->SetEnabled(false);
        affectLightLevel = invertStates ? std::abs(affectLightLevel) : -std::abs(affectLightLevel);
    }
}

// Turns the lure off silently: the state is reset directly and not through SwitchState, so no
// StopLure, Rise or StopDance is sent. Pending delays end with the coroutines.
void LureContainer::OnDisable() {
    RemoveAllListeners();
    StopAllCoroutines();
    if (m_Depth) m_Depth->RemoveFromList();
    // The parsers may belong to another object that stays: they must not call into this lure.
    for (TouchInputParser* p : {touchInputParser, alternativeTouchInputParser}) {
        if (!p) continue;
        p->OnRelease = nullptr;
        p->OnSwipeLeft = nullptr;
        p->OnSwipeRight = nullptr;
        p->OnHold = nullptr;
        p->OnMove = nullptr;
    }
    if (m_HotSpot) {
        m_HotSpot->GhostInsideHotspotDelegate = nullptr;
        m_HotSpot->GhostLeftHotspotDelegate = nullptr;
    }
    m_Run = {};
    state.SetTurnedOn(false);
}

// An external parser wins over the lure's own. A single own parser is used whatever its type;
// among several, the first Move parser becomes the main one and the first Press parser takes the
// taps. Without a main parser nothing is wired.
void LureContainer::WireTouch() {
    touchInputParser = nullptr;
    alternativeTouchInputParser = nullptr;
    if (externalTouchInputParser) {
        touchInputParser = externalTouchInputParser->gameObject()->GetComponent<TouchInputParser>().get();
    } else {
        auto parsers = GetComponents<TouchInputParser>();
        if (parsers.size() == 1) {
            touchInputParser = parsers[0].get();
        } else {
            for (auto& p : parsers) {
                if (p->TouchParseType == TouchInputParser::ParseType::Move && !touchInputParser)
                    touchInputParser = p.get();
                else if (p->TouchParseType == TouchInputParser::ParseType::Press && !alternativeTouchInputParser)
                    alternativeTouchInputParser = p.get();
            }
        }
    }
    if (!touchInputParser) return;
    if (leftSwipeToTurnOnRightSwipeToTurnOff) {
        touchInputParser->OnSwipeLeft = [this](const VirtualTouch::VTouchPtr&, bool) { TurnOnFromSwipe(); };
        touchInputParser->OnSwipeRight = [this](const VirtualTouch::VTouchPtr&, bool) { TurnOffFromSwipe(); };
    }
    if (alternativeTouchInputParser) {
        // While the drag parser is held or moved, taps on the press parser do not count.
        auto lock = [this](const VirtualTouch::VTouchPtr&, bool) {
            if (!overrideTouchDisabled) tappingEnabled = false;
        };
        touchInputParser->OnHold = lock;
        touchInputParser->OnMove = lock;
        touchInputParser->OnRelease = [this](const VirtualTouch::VTouchPtr&, bool) { tappingEnabled = true; };
        alternativeTouchInputParser->OnRelease = [this](const VirtualTouch::VTouchPtr&, bool in) { OnRelease(in); };
    } else if (!leftSwipeToTurnOnRightSwipeToTurnOff) {
        // With no press parser and no swipes, the one parser handles taps itself, and nothing here
        // ever clears tappingEnabled.
        touchInputParser->OnRelease = [this](const VirtualTouch::VTouchPtr&, bool in) { OnRelease(in); };
    }
}

// [SECTION] Light ---------------------------------------------------------------------------------

void LureContainer::ApplyLightChange() {
    // The sign flips first and the result is added. With an amount of 0.3 a normal lure rests at
    // -0.3, so switching on adds 0.3 and switching off adds -0.3. The sign flips even without an
    // active room, which keeps it in step with the state.
    affectLightLevel = -affectLightLevel;
    if (RoomsHandler::activeRoom && affectLightLevel != 0) RoomsHandler::activeRoom->UpdateLightLevel(affectLightLevel);
}

// Handles the room passed with PreSwitchRoom. An inverted lure gives its light while off, so with
// 0.3 that room gains 0.3 and the field stays 0.3, ready to become -0.3 at the next switch. A
// normal lure adds nothing and stores -0.3.
void LureContainer::AffectInitLight(CRoom* room) {
    const float a = std::abs(affectLightLevel);
    affectLightLevel = a;
    if (a == 0) return;
    if (invertStates) {
        if (room) room->UpdateLightLevel(a);
    } else {
        affectLightLevel = -a;
    }
}

// [SECTION] Switching -----------------------------------------------------------------------------

void LureContainer::SwitchStateFromInput() {
    // A switch by hand replaces whatever was planned. A delayed switch left pending would flip the
    // lure back at its old time.
    PostAnimationDelegate = nullptr;
    StopCoroutine(kDelayedSwitch);
    SwitchState();
    // Works on a copy, so the delegate may be reassigned while it runs.
    if (auto combined = CombinedLureDelegate) combined();
}

void LureContainer::SwitchState() {
    ApplyLightChange();
    // The call flips the state and returns the new one: true takes the switch-on branch, which
    // returns before the switch-off steps below.
    if (state.SwitchState()) {
        // Must come before the animation step, because AnimateOnState starts the audio source and
        // may be reached at once.
        TurnOffSound();
        AnimateTurnOn();
        switch (interaction) {
        // Both delays count from the switch: with nervousDelay 1 and interactTime 5, the dance is
        // announced after 1 second and the lure switches back after 5.
        case Interaction::DANCE:
            StartCoroutine(
                After(nervousDelay, [this] { Messenger::Broadcast<LureContainer*>(Events::DoTheDANCE, this); }));
            SwitchStateDelayed(interactTime);
            break;
        case Interaction::BUCKET:
            // The splash is decided at the moment of the switch. A bucket that misses the victim
            // makes it nervous after the delay instead.
            if (BucketOverVictim()) {
                Messenger::Broadcast(Events::SplashVictim);
            } else {
                StartCoroutine(After(nervousDelay, [this] {
                    Messenger::Broadcast<engine::Transform*, ScareLevel>(Events::GetNervous, myTransform, scareLevel);
                }));
            }
            break;
        case Interaction::NERVOSITY:
            StopCoroutine(kNervousCall);
            StartCoroutine(kNervousCall, After(nervousDelay, [this] {
                               Messenger::Broadcast<engine::Transform*, ScareLevel>(Events::GetNervous, myTransform,
                                                                                    scareLevel);
                           }));
            break;
        case Interaction::COSMETIC: break;
        default:
            StartCoroutine(After(nervousDelay, [this] {
                // The side is picked after the delay, just before the call, so that it matches
                // where the victim stands when it is called.
                UpdateInteractSpots();
                Messenger::Broadcast<InteractiveObjectContainer*>(Events::Lure, this);
            }));
            break;
        }
        return;
    }
    if (m_HotSpot) m_HotSpot->SetEnabled(false);
    TurnOffSound();
    AnimateTurnOff();
    if (luringObject) Messenger::Broadcast<StoreTransforms::Array>(Events::StopLure, currentInteractSpots);
    // Rise is sent only while a victim is marked as using the seat. Callers that want no Rise
    // clear the mark before they switch.
    if ((interaction == Interaction::SIT || interaction == Interaction::SIT_PROFILE) &&
        victimInteractingOnMe != InteractType::NONE) {
        Messenger::Broadcast<bool>(Events::Rise, sitFromSide);
        victimInteractingOnMe = InteractType::NONE;
    }
    if (interaction == Interaction::DANCE) Messenger::Broadcast(Events::StopDance);
    if (interaction == Interaction::NERVOSITY && nervousOnOff) {
        // Shares its name with the call made on switching on, so a quick off replaces an on call
        // that is still waiting.
        StopCoroutine(kNervousCall);
        StartCoroutine(kNervousCall, After(switchOffNervousDelay, [this] {
                           Messenger::Broadcast<engine::Transform*, ScareLevel>(Events::GetNervous, myTransform,
                                                                                scareLevel);
                       }));
    }
}

// Puts the lure on without a switch: no start animation is played and no victim is called. A dance
// still gets its timer, or it would not end by itself. OnEnable must have built m_On first.
void LureContainer::StartOn() {
    state.SetTurnedOn(true);
    AnimateOnState();
    if (interaction == Interaction::DANCE) SwitchStateDelayed(interactTime);
    // The field must hold the opposite of the next change. With 0.3 a normal lure stores 0.3, so
    // switching off adds -0.3; an inverted one stores -0.3 and takes 0.3 from the active room now,
    // which switching off gives back.
    const float a = std::abs(affectLightLevel);
    affectLightLevel = a;
    if (invertStates) {
        affectLightLevel = -a;
        if (RoomsHandler::activeRoom && a != 0) RoomsHandler::activeRoom->UpdateLightLevel(-a);
    }
}

// A new delay replaces the pending one, so the time counts from the latest call.
void LureContainer::SwitchStateDelayed(float delay) {
    StopCoroutine(kDelayedSwitch);
    StartCoroutine(kDelayedSwitch, DelayedSwitch(delay));
}

void LureContainer::StopSwitchStateDelayed() {
    if (interaction != Interaction::DANCE) StopCoroutine(kDelayedSwitch);
}

// Flips whatever state the lure has when the wait ends, so code that switches earlier has to
// cancel this first.
engine::Routine LureContainer::DelayedSwitch(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    SwitchState();
}

engine::Routine LureContainer::After(float seconds, std::function<void()> step) {
    if (seconds > 0) co_await engine::WaitForSeconds(seconds);
    step();
}

// The audio source takes precedence; the sound of vumoEvents is turned off only when the lure has
// no source of its own.
void LureContainer::TurnOffSound() {
    if (myAudio) {
        if (myAudio->isPlaying()) myAudio->Stop();
    } else if (vumoEvents) {
        vumoEvents->TurnOffAudio();
    }
}

// Answers false when the victim, its ScareArea or the splash area is absent.
bool LureContainer::BucketOverVictim() const {
    auto victim = engine::GameObject::FindWithTag("Victim");
    if (!victim || !bucketSplashArea) return false;
    CBArea* scare = FindArea("ScareArea", victim->transform().get());
    return scare && bucketSplashArea->Overlaps(*scare);
}

// [SECTION] Animation -----------------------------------------------------------------------------

void LureContainer::AnimateTurnOn() {
    // Touch is held until the on state is reached, or until interruptStartTime if that comes
    // first: with 0.5 and a start animation of 2 seconds, the child can switch again after half a
    // second.
    SetParsersBusy(true);
    if (interruptStartTime > 0) StartCoroutine(After(interruptStartTime, [this] { EnableTouch(); }));
    if (!startAnimations || startAnimations->empty()) {
        AnimateOnState();
        return;
    }
    PostAnimationDelegate = [this] { AnimateOnState(); };
    StartAnimationCoroutine(*m_Start);
}

void LureContainer::AnimateOnState() {
    if (myAudio) myAudio->Play();
    EnableTouch();
    PostAnimationDelegate = nullptr;
    if (switchStateOnAnimationFinished) PostAnimationDelegate = [this] { SwitchState(); };
    if (m_HotSpot) {
        m_HotSpot->SetEnabled(true);
        // A ghost already inside takes over: the hot spot is told and the on animation is not
        // started.
        if (m_HotSpot->ContainsGhost()) {
            m_HotSpot->OnGhostInside();
            return;
        }
    }
    StartAnimationCoroutine(*m_On);
}

void LureContainer::AnimateTurnOff() {
    SetParsersBusy(true);
    if (!stopAnimations || stopAnimations->empty()) {
        AnimateOffState();
        return;
    }
    if (interruptStopTime > 0) StartCoroutine(After(interruptStopTime, [this] { EnableTouch(); }));
    // Set before the run starts, so that its end leads into the off state.
    PostAnimationDelegate = [this] { AnimateOffState(); };
    if (m_HotSpot && m_HotSpot->ContainsGhost()) Messenger::Broadcast(Events::GhostLockedIn);
    StartAnimationCoroutine(*m_Stop);
}

void LureContainer::AnimateOffState() {
    EnableTouch();
    PostAnimationDelegate = nullptr;
    StartAnimationCoroutine(*m_Off);
}

void LureContainer::StartAnimationCoroutine(AnimateQueued& animator) {
    // The post step is read when the run ends: a switch in between may have replaced it.
    m_Run.Start(*this, animator, [this] {
        // The step is copied before the call because it changes the field itself: AnimateOnState,
        // for one, clears PostAnimationDelegate and would destroy the function being executed.
        if (auto next = PostAnimationDelegate) next();
    });
}

// [SECTION] The victim ----------------------------------------------------------------------------

void LureContainer::Interact(engine::Vector2 position) {
    // Reached goes to every listening lure, so each one ignores arrivals that are not at its own
    // use spot.
    if (!IsFinalSpot(position)) return;
    switch (interaction) {
    case Interaction::SIMPLE_LURE:
    case Interaction::DANCE:
    case Interaction::LOW:
        Messenger::Broadcast<bool, bool>(Events::StartSimpleInteract, inactivateVictimLightCollision, lowInteraction);
        SwitchStateDelayed(interactionDelay);
        break;
    case Interaction::LOOPING:
        // No timer is set here: the loop's switch back is armed by StartInteractLoop, which brings
        // its own delay.
        Messenger::Broadcast<bool, float>(Events::StartLoopingInteract, inactivateVictimLightCollision, interactTime);
        break;
    case Interaction::ADVANCED_ANIMATION:
        Messenger::Broadcast<bool, std::string>(Events::StartAdvancedAnimation, inactivateVictimLightCollision,
                                                advancedAnimationName);
        SwitchStateDelayed(interactionDelay);
        break;
    default: break;
    }
    // The child cannot switch the lure by touch while the victim uses it; the off state gives
    // touch back.
    DisableTouch();
}

// Also receives the lure's own call, hence the test on `other`. If a victim sits on chair A and
// lamp B calls, A clears its mark and switches off, sending StopLure but no Rise, while B just
// drops its timer.
void LureContainer::StopInteract(InteractiveObjectContainer* other) {
    StopCoroutine(kDelayedSwitch);
    // Start and stop animations hold touch for themselves, so it is not released during them.
    if (m_Run.active() != m_Start.get() && m_Run.active() != m_Stop.get()) EnableTouch();
    if ((interaction == Interaction::SIT || interaction == Interaction::SIT_PROFILE) && other != this &&
        victimInteractingOnMe != InteractType::NONE && state.IsTurnedOn()) {
        victimInteractingOnMe = InteractType::NONE;
        SwitchState();
    }
}

void LureContainer::RiseAfterSeconds() {
    if (riseAfterSeconds == 0) return;
    StartCoroutine(RiseRoutine());
}

// The victim gets up while the lure stays on, so Rise and StopLure are sent by hand, and the
// cleared mark prevents a second Rise at the later switch-off. With riseAfterSeconds 10 and
// timeAfterRiseLure 5, SlowLure follows after 15 seconds if the lure is still on.
engine::Routine LureContainer::RiseRoutine() {
    co_await engine::WaitForSeconds(riseAfterSeconds);
    Messenger::Broadcast<bool>(Events::Rise, sitFromSide);
    victimInteractingOnMe = InteractType::NONE;
    Messenger::Broadcast<StoreTransforms::Array>(Events::StopLure, currentInteractSpots);
    EnableTouch();
    co_await engine::WaitForSeconds(timeAfterRiseLure);
    if (state.IsTurnedOn()) Messenger::Broadcast<InteractiveObjectContainer*>(Events::SlowLure, this);
}

void LureContainer::ResetSitting() {
    if (victimInteractingOnMe != InteractType::NONE && state.IsTurnedOn()) {
        // Cleared before the switch so that SwitchState does not send Rise.
        victimInteractingOnMe = InteractType::NONE;
        SwitchState();
    }
}

void LureContainer::OnDancingBoo() {
    if (!state.IsTurnedOn()) return;
    // Otherwise the dance's timer would run out later and turn the lure on again.
    StopCoroutine(kDelayedSwitch);
    SwitchState();
}

// [SECTION] Hot spot and hiding -------------------------------------------------------------------

void LureContainer::OnGhostInHotSpot() {
    // The ghost inside suspends the automatic switch; it happens when the ghost leaves.
    if (switchStateOnAnimationFinished) PostAnimationDelegate = nullptr;
}

void LureContainer::OnGhostLeftHotspot() {
    if (switchStateOnAnimationFinished) SwitchState();
}

void LureContainer::LetGhostOut() {
    if (!m_HotSpot || !m_HotSpot->ContainsGhost()) return;
    m_HotSpot->ReleaseGhost();
    SwitchState();
}

void LureContainer::HideObject() {
    DisableTouch();
    DisableRenderers(myTransform).Hide(GetComponentsInChildren<engine::Renderer>(true));
}

void LureContainer::ShowObject() {
    // The renderers come first, because EnableTouch refuses while the renderer it finds is
    // disabled.
    EnableRenderers().Show(GetComponentsInChildren<engine::Renderer>(true));
    EnableTouch();
}

// [SECTION] Touch ---------------------------------------------------------------------------------

void LureContainer::SetParsersBusy(bool busy) {
    if (touchInputParser) touchInputParser->touchBusy = busy;
    if (alternativeTouchInputParser) alternativeTouchInputParser->touchBusy = busy;
}

void LureContainer::EnableTouch() {
    // A hidden lure stays untouchable until it is shown.
    auto renderer = GetComponentInChildren<engine::Renderer>(true);
    if (renderer && !renderer->enabled()) return;
    SetParsersBusy(false);
}

void LureContainer::DisableTouch() { SetParsersBusy(true); }

// Uses its own flag, not touchBusy, so an EnableTouch from a finished animation cannot lift the
// lock. A second call restarts the time: 2 seconds asked again after 1 second ends at 3.
void LureContainer::DisableTouchEntirelyForAwhile(float delay) {
    StopCoroutine(kTouchLock);
    StartCoroutine(kTouchLock, TouchLockFor(delay));
}

engine::Routine LureContainer::TouchLockFor(float seconds) {
    overrideTouchDisabled = true;
    co_await engine::WaitForSeconds(seconds);
    overrideTouchDisabled = false;
}

void LureContainer::OnRelease(bool inside) {
    if (inside && tappingEnabled && !overrideTouchDisabled) SwitchStateFromInput();
}

// The swipes name a target state, so a left swipe on a lure that is on does nothing. They skip
// tappingEnabled, which the drag itself clears when a press parser is present.
void LureContainer::TurnOnFromSwipe() {
    if (!overrideTouchDisabled && !state.IsTurnedOn()) SwitchStateFromInput();
}

void LureContainer::TurnOffFromSwipe() {
    if (!overrideTouchDisabled && state.IsTurnedOn()) SwitchStateFromInput();
}

} // namespace Wispen
