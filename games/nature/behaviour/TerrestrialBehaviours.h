// The behaviour objects a ground animal's two machines run: the outer look-around and move states
// (the move state drives the inner walk or run) and the inner idle, walk, run, eat and none states.
// Each holds its TerrestrialBehaviour as context. Below, to stop is MaxSpeed = walkSpeed with the
// steering's target on the animal itself; to walk or run to p sets walkSpeed or runSpeed and p.
//
// A meal (TerrestrialEatingBehaviour) runs: the surprise (the look-around clip, waited for), the
// run to the food's eating position, the turn towards it, the reaction clip (chewing within its
// window, or the shake of a disliked food at its reaction second), then IDLE.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/behaviour/AnimalLookAroundBehaviour.h"
#include "games/nature/behaviour/AnimalMoveBehaviour.h"
#include "games/nature/behaviour/BehaviourBase.h"

#include "engine/core/Math.h"

#include <string>

namespace Feldra::Runtime::Nature {

class FoodGameObject;
class TerrestrialBehaviour;

// The base of the inner behaviours. Its context is the base's, seen as the ground behaviour.
class GAMES_NATURE_API TerrestrialBaseBehaviour : public BehaviourBase {
public:
    explicit TerrestrialBaseBehaviour(TerrestrialBehaviour* owner);
    TerrestrialBehaviour* context = nullptr;
    void Destroy() override;
};

// Idle under the outer NONE: after the idle time it looks around (3 in 10) or moves.
class GAMES_NATURE_API TerrestrialIdleBehaviour : public TerrestrialBaseBehaviour {
public:
    using TerrestrialBaseBehaviour::TerrestrialBaseBehaviour;
    void Update() override;
};

class GAMES_NATURE_API TerrestrialWalkBehaviour : public TerrestrialBaseBehaviour {
public:
    using TerrestrialBaseBehaviour::TerrestrialBaseBehaviour;
    void Start() override;
    void Update() override;
    bool End() override { return true; }
};

class GAMES_NATURE_API TerrestrialRunBehaviour : public TerrestrialBaseBehaviour {
public:
    using TerrestrialBaseBehaviour::TerrestrialBaseBehaviour;
    void Start() override;
    void Update() override;
};

// Holds the inner state while the outer machine sleeps, dies or emigrates.
class GAMES_NATURE_API TerrestrialNoneBehaviour : public TerrestrialBaseBehaviour {
public:
    using TerrestrialBaseBehaviour::TerrestrialBaseBehaviour;
};

class GAMES_NATURE_API TerrestrialLookAroundBehaviour : public AnimalLookAroundBehaviour {
public:
    explicit TerrestrialLookAroundBehaviour(TerrestrialBehaviour* owner);
    TerrestrialBehaviour* context = nullptr;
    void Start() override;
    void Update() override;
    bool End() override;
    void Destroy() override;
};

// The outer MOVE state: the prosecutor, quarry and leader checks, group play, the fatigue of a
// walking or chasing animal, then the inner behaviour's update.
class GAMES_NATURE_API TerrestrialMoveBehaviour : public AnimalMoveBehaviour {
public:
    explicit TerrestrialMoveBehaviour(TerrestrialBehaviour* owner);
    float playTime = 0;
    float playPeriodRange = 0;
    float playDuration = 0;
    float movementPeriod = 0;
    float movementDuration = 0;
    float movingTime = 0;
    float chaseDuration = 0;
    float chaseTime = 0;
    float chasePeriod = 0;
    TerrestrialBehaviour* context = nullptr;

    void Start() override;
    void Update() override;
    void Destroy() override;

    void ComputePlayTimes();
    void ComputeMovingTimes();
    void ComputeChaseTimes();
};

class GAMES_NATURE_API TerrestrialEatingBehaviour : public TerrestrialBaseBehaviour {
public:
    // The approach gives up when the animal is stuck this long after it began.
    static constexpr float kGiveUpTime = 2;
    // How long the surprise's look-around clip lasts.
    static constexpr float kSurpriseDuration = 1.8f;

    using TerrestrialBaseBehaviour::TerrestrialBaseBehaviour;
    // The chew window in the reaction clip (start and end second).
    engine::Vector2 currentChewingPeriod{0, 0};
    bool lovingFood = false;
    bool shakedFood = false;
    // Empty while no reaction clip is on.
    std::string currentEatingAnimationName;
    float lookFoodSurpriseTime = 0;
    bool doingSurpriseFlag = false;
    bool playedSound = false;
    // Game time the run to the food began.
    float towardsFoodTime = 0;

    void Start() override;
    void AwakenStart() override;
    void AwakenUpdate() override;
    bool End() override;
    bool EndUpdate() override;
    void Destroy() override;

    void DoSurprise();
    bool IsEating() const { return !currentEatingAnimationName.empty(); }
    bool IsEatenByOtherAnimal(const FoodGameObject& food) const;

private:
    void ReactionUpdate();
    void ApproachUpdate();
    // The reaction clip by the food's kind: disliked, loved or ordinary.
    void ChooseReaction(const FoodGameObject& food);
    // The reaction under way is the disliked one (the food becomes the last eaten at its end).
    bool m_Disliked = false;
};

} // namespace Feldra::Runtime::Nature
