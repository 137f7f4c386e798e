// The victim's side of using the house's objects: when the object it walked to starts the
// interaction by an event, the victim switches the light (at normal or low height), washes its
// hands in a loop, rocks on the rocking horse, dances, sits down facing front or sideways, goes
// to bed and sleeps, wakes, sits up and gets up. VictimInteractionsContainer answers the events
// and drives the victim through InteractingVictim, the few things it needs of the victim: its
// animation requests and animators, its animation runner, its state, walking, touch areas, light
// layer and light trigger.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"

#include <functional>
#include <string>
#include <vector>

namespace Wispen {

class AnimateQueued;
class InteractiveObjectContainer;
class LureContainer;

class GAMES_GHOST_HOUSE_API InteractingVictim {
public:
    enum class State { DEFAULT, SITTING, SLEEPING, WASHING_HANDS, OTHER };
    enum class Area { STAND, SIT_NORMAL, SIT_SIDE, SLEEP };
    enum class Slot {
        Idle,
        LightSwitch,
        LightSwitchLow,
        WashingHandsStart,
        WashingHandsLoop,
        WashingHandsEnd,
        Dance,
        RockingHorse,
        Sit,
        SittingIdle,
        SittingIdleNervous,
        Rise,
        SitSide,
        SittingIdleSide,
        SittingIdleSideNervous,
        RiseSide,
        Sleep,
        SleepIdle,
        StopSleep,
    };
    virtual ~InteractingVictim() = default;

    // The animator the victim holds now for a slot (null while it is not built).
    virtual AnimateQueued* Animator(Slot slot) = 0;
    // Runs `then` once the names are loaded or known missing (the newest accumulating request wins).
    virtual void Request(const std::vector<std::string>& names, std::function<void()> then, bool accumulate) = 0;
    // Whether the victim's animation store has V + "_" + name.
    virtual bool HasAsset(const std::string& name) const = 0;
    virtual void QueueLoad(const std::vector<std::string>& names) = 0;
    // The runner: the post step runs when the animation's time is over; with `lightOffForTime`
    // the light trigger is off for that time. A missing animator plays nothing for time 0.
    virtual void SetPostAnimation(std::function<void()> post) = 0;
    virtual bool HasPostAnimation() const = 0;
    virtual void Play(AnimateQueued* animator, float seconds, bool lightOffForTime) = 0;
    virtual void ResumeLuring() = 0;
    // Goes to the object as to any lure (a dance the victim cannot dance).
    virtual void TreatAsLure(InteractiveObjectContainer* object) = 0;
    virtual State GetState() const = 0;
    virtual void SetState(State state) = 0;
    virtual bool IsWalking() const = 0;
    virtual void StopWalking() = 0;
    virtual bool IsNervous() const = 0;
    virtual void StopSweat() = 0;
    virtual void SetTouchArea(Area area) = 0;
    virtual void LightLayerBehind(bool behind) = 0;
    virtual void SetLightTriggerActive(bool active) = 0;
    virtual void Lift(float dy) = 0;
    virtual void ForceDepth(float z) = 0;
    // The named delay the frights stop: `action` runs `seconds` later unless stopped first; a
    // null action keeps the one set before.
    virtual void RestartDelay(float seconds, std::function<void()> action) = 0;
    virtual void PlaySitSound(bool bed, float delay) = 0;
    virtual std::string Room() const = 0;
    virtual bool LowMemory() const = 0;
    virtual float RockingHorseOffset() const = 0;
    virtual float BeforeRiseDelay() const = 0;
};

class GAMES_GHOST_HOUSE_API VictimInteractionsContainer : public Container {
public:
    // When it has no animator, a pose change is announced as this long.
    static constexpr float kDefaultPoseTime = 3.0f;
    static constexpr float kSleepingDepth = -0.04f;

    InteractingVictim* victim = nullptr;
    float danceTime = 0.0f;

    // The interactions (each also answers its event).
    void AnimateSimpleInteract(bool inactivateLight, bool lowInteraction);
    void StartLoopingInteract(bool inactivateLight, float loopTime);
    void StartAdvancedInteract(bool inactivateLight, const std::string& animationName);
    bool TryDance(LureContainer* lure);
    void StopDancing();
    void AnimateSit(bool sitFromSide);
    void TrySleep();
    void DelayRise(bool sitFromSide);
    void SitUpDelayed();

    void OnEnable() override;
    void OnDisable() override;

private:
    using Slot = InteractingVictim::Slot;
    using State = InteractingVictim::State;
    using Area = InteractingVictim::Area;
    float Longest(Slot slot);
    bool Holds(Slot slot);
    bool TryRockOnHorse();
    void AfterAdvancedInteract();
    void WashLoop(float loopTime);
    void SittingIdle();
    void SideSittingIdle();
    void StartSitSide(std::function<void()> post);
    void LieDown();
    void SleepingIdle();
    void SitUp(bool thenGetUp);
    void GetUpFront();
    void GetUpSide();
    void QueueWalking();
    void Announce(float seconds);
};

} // namespace Wispen
