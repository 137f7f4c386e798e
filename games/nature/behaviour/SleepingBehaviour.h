// Sleeping, the outer SLEEP state: the animal walks to a spot beside the nearest tree, plays its
// go-to-sleep clip, rests on the sleep clip (swapped in as the idle of the locomotion blend) and
// checks every sleepCheckPeriod to three times that whether it is still sleeping time; then it
// plays its wake-up clip and idles (or resumes a pending emigration or death). An animal that
// finds itself swimming wanders out of the water first. Left mid-sleep, it keeps ending until its
// wake-up clip is over.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/behaviour/BehaviourBase.h"

#include "engine/core/Routine.h"

#include <functional>
#include <ostream>

namespace Feldra::Runtime::Nature {

class TreeController;

enum class SleepingState { WALKING = 0, WALKING_TO_SLEEP_SPOT = 1, GOING_TO_SLEEP = 2, SLEEPING = 3, WAKING_UP = 4 };
GAMES_NATURE_API const char* ToString(SleepingState state);
inline void PrintTo(SleepingState v, std::ostream* os) { *os << ToString(v); }

class GAMES_NATURE_API SleepingBehaviour : public BehaviourBase {
public:
    using SleepingEffect = std::function<void()>;

    using BehaviourBase::BehaviourBase;
    void AwakenStart() override;
    void AwakenUpdate() override;
    bool End() override;
    bool EndUpdate() override;

    // Going to sleep or asleep.
    bool IsSleeping() const { return state == SleepingState::GOING_TO_SLEEP || state == SleepingState::SLEEPING; }
    // The sleep clip's breathing events: while SLEEPING and the animal shows effects.
    void BreathIn();
    void BreathOut();
    // The sleeping sound has just played: a snore puffs from the nose along the nose bone's right
    // axis, and over the second after the next half second a bubble swells and shrinks at the
    // nose (AwakenUpdate), while SLEEPING and the animal shows effects.
    void Snored();

    SleepingState state = SleepingState::GOING_TO_SLEEP;
    float wakeCheckTimer = 0;
    float timeOutsideWater = 0;
    TreeController* treeController = nullptr;
    engine::Vector3 sleepSpot{0, 0, 0};
    SleepingEffect currentSleepingEffect;
    SleepingEffect finalSleepingEffect;
    // Seconds since the last snore; negative before the first.
    float sinceSnore = -1;

private:
    void GoToSleepSpot();
    void GoToSleep();
    // The idle clip blended out and the idle name set back to the animal's own idle clip.
    void IdleReset();
    // The same with the sleep clip as the idle.
    void IdleSwap();
    void ZEffect();
    bool ShowsNoseEffects() const;
    void SnoreBubble(float dt);
    // After a wait: the idle swap (going to sleep) / the sleep clip blended out and the own idle
    // back (waking up).
    engine::Routine SwapIdleAfter(float seconds);
    engine::Routine RestoreIdleAfter(float seconds);
};

} // namespace Feldra::Runtime::Nature
