// LureContainer: a switchable object in a room (a lamp, a radio, a tap, a rocking horse, a chair,
// a bucket). The child switches it by tapping (or, for some, by swiping); a luring kind then calls
// the victim over after `nervousDelay`, the victim walks to its spots and, on arrival, does what
// the lure asks, after which the lure switches back. Other kinds make the victim nervous, splash
// it, or only animate. Every switch changes the active room's light level by `affectLightLevel`,
// whose sign always holds the next change, negated. A lure may carry a hot spot the ghost hides
// in while the lure is on.
//
// The lure talks to the victim, the ghost and the rooms only through the messenger (the names and
// arguments are in HouseEvents.h).
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/house/InteractiveObject.h"
#include "games/ghost_house/kit/LightComponents.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class AudioSource;
}

namespace Wispen {

class CBArea;
class DepthHandler;
class HotSpotContainer;
class VumoEvents;

class GAMES_GHOST_HOUSE_API LureContainer : public InteractiveObjectContainer {
public:
    enum class Interaction {
        SIMPLE_LURE = 0,
        LOOPING = 1,
        DANCE = 2,
        LOW = 3,
        SIT = 4,
        SIT_PROFILE = 5,
        NERVOSITY = 6,
        ADVANCED_ANIMATION = 7,
        COSMETIC = 8,
        BUCKET = 9,
    };
    using SimpleLureContainerDelegate = std::function<void()>;

    SimpleLureContainerDelegate PostAnimationDelegate;
    // Called after every switch made by the child (the bed follows its lamps with it).
    SimpleLureContainerDelegate CombinedLureDelegate;
    Interaction interaction = Interaction::SIMPLE_LURE;
    bool leftSwipeToTurnOnRightSwipeToTurnOff = false;
    std::string bucketSplashAreaName;
    std::string advancedAnimationName;
    float interactTime = 5.0f;
    float timeAfterRiseLure = 5.0f;
    bool depthObject = true;
    bool invertStates = false;
    float affectLightLevel = 0.0f;
    bool switchStateOnAnimationFinished = false;
    bool transparent = false;
    AnimListPtr switchedOnAnimations = std::make_shared<AnimList>();
    AnimListPtr startAnimations = std::make_shared<AnimList>();
    AnimListPtr stopAnimations = std::make_shared<AnimList>();
    AnimListPtr switchedOffAnimations = std::make_shared<AnimList>();
    // The light layer's animations of the four lists, index by index; absent: found by name.
    AnimListPtr switchedOnLightAnimations, startLightAnimations, stopLightAnimations, switchedOffLightAnimations;
    std::string depthAreaTestName = "DepthArea";
    float collisionThickness = 0.05f;
    bool groundedObject = true;
    bool forceDepth = false;
    float forceDepthValue = 0.0f;
    float interruptStartTime = 0.0f;
    float interruptStopTime = 0.0f;
    float interactionDelay = 1.0f;
    bool inactivateVictimLightCollision = false;
    engine::Transform* externalTouchInputParser = nullptr;
    bool nervousOnOff = false;
    float switchOffNervousDelay = 0.0f;

    // InteractiveObjectBase / InteractiveObjectContainer
    void StartOn() override;
    bool IsTurnedOn() const override { return state.IsTurnedOn(); }
    bool IsCosmetic() const override { return interaction == Interaction::COSMETIC; }
    bool IsLuring() const override { return luringObject; }
    void RiseAfterSeconds() override;

    // The child's switch (a tap or swipe): the pending post step and delayed switch are dropped.
    void SwitchStateFromInput();
    void SwitchState();
    void SwitchStateDelayed(float delay);
    // The lure refuses every touch for `delay` seconds (the bed while the victim changes pose).
    void DisableTouchEntirelyForAwhile(float delay);
    void EnableTouch();
    void DisableTouch();

    // For checks: the animator of the last run, the four animators, and whether touch is held.
    const LightAnimationComponent* activeAnimator() const { return m_Run.active(); }
    bool animationBusy() const { return m_Run.busy(); }
    const AnimateQueued* onAnimator() const { return m_On.get(); }
    const AnimateQueued* startAnimator() const { return m_Start.get(); }
    const AnimateQueued* stopAnimator() const { return m_Stop.get(); }
    const AnimateQueued* offAnimator() const { return m_Off.get(); }
    bool touchDisabledForAwhile() const { return overrideTouchDisabled; }
    DepthHandler* depthComponent() const { return m_Depth.get(); }
    HotSpotContainer* hotSpot() const { return m_HotSpot; }

    LureContainer();
    ~LureContainer() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsLuringKind() const;
    void AffectInitLight(CRoom* room);
    void ApplyLightChange();
    void TurnOffSound();
    void AnimateTurnOn();
    void AnimateOnState();
    void AnimateTurnOff();
    void AnimateOffState();
    void StartAnimationCoroutine(AnimateQueued& animator);
    void Interact(engine::Vector2 position);
    void StopInteract(InteractiveObjectContainer* other);
    void StopSwitchStateDelayed();
    void ResetSitting();
    void OnDancingBoo();
    void OnGhostInHotSpot();
    void OnGhostLeftHotspot();
    void LetGhostOut();
    void HideObject();
    void ShowObject();
    void SetParsersBusy(bool busy);
    void OnRelease(bool inside);
    void TurnOnFromSwipe();
    void TurnOffFromSwipe();
    void WireTouch();
    bool BucketOverVictim() const;

    engine::Routine After(float seconds, std::function<void()> step);
    engine::Routine DelayedSwitch(float seconds);
    engine::Routine TouchLockFor(float seconds);
    engine::Routine RiseRoutine();

    OnOffState state;
    std::unique_ptr<AnimateQueued> m_On, m_Start, m_Stop, m_Off;
    AnimationRun m_Run;
    std::unique_ptr<DepthHandler> m_Depth;
    HotSpotContainer* m_HotSpot = nullptr;
    VumoEvents* vumoEvents = nullptr;
    engine::AudioSource* myAudio = nullptr;
    CBArea* bucketSplashArea = nullptr;
    TouchInputParser* alternativeTouchInputParser = nullptr;
    bool lowInteraction = false;
    bool luringObject = false;
    bool started = false;
    bool overrideTouchDisabled = false;
    bool tappingEnabled = true;
};

} // namespace Wispen
