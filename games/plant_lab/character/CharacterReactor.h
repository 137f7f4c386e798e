// CharacterReactor: lets anything in the lab ask a plant to look at something and then react with
// an animation (a station it likes, food, a toy that hits it, an idle call, the greeting). It
// drives the plant's look-at part by weight, starts the reaction on the plant's animator, and can
// hold the plant still while the reaction plays. One current request and one pending one: a
// request that comes while another reaction is stopping waits as the pending one.
//
// States: None -> GoingToLookAt (the look weight rises, the point is followed; after the look time
// a reaction moves on) -> LookAtToIdle (the weight falls) -> Reacting (the animator plays it; a
// greeting also plays the plant's call) -> None when the animator stops. A stop or another
// reaction leads through StoppingReaction or StoppingLookAt to FinishedStopping, which takes up the
// pending request.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/IUpdateManaged.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Gruvio {

class CharacterPlant;

enum class ReactionEnum : int {
    None = 0,
    StationLike = 1,
    StationDislike = 2,
    EvolutionBuildup = 3,
    Eat = 4,
    Taste = 5,
    SpawnSeed = 6,
    Jump = 7,
    JumpBuildup = 8,
    Surprised = 9,
    Idle = 10,
    Tap = 11,
    Hello = 12,
    LookRight = 13,
    LookLeft = 14,
    Hate = 15,
    Puke = 16,
    Yummy = 17,
    HelloJump = 18,
    IdleLoop = 19,
};

class GAMES_PLANT_LAB_API ReactionParams {
public:
    ReactionEnum reaction = ReactionEnum::None;
    engine::Vector3 lookAt{0};
    engine::Ref<engine::Transform> lookAtTransform;
    float initialDelay = 0;
    float totalTimeToLookAtTarget = 0;
    float totalLookAtWeight = 0;
    float autoStopAfterXSeconds = -1;
    float callTime = 0;
    float startCallTime = 0;
    bool lockMovement = false;
    bool active = false;

    engine::Vector3 GetLookAt() const { return lookAtTransform ? lookAtTransform->position() : lookAt; }
    void Set(const engine::Vector3& lookAt, const engine::Ref<engine::Transform>& lookAtTransform,
             ReactionEnum reaction, float initialDelay, float totalTimeToLookAtTarget, float totalLookAtWeight,
             float autoStopAfterXSeconds, bool lockMovement);
    void CopyParamsTo(ReactionParams& target);
};

class GAMES_PLANT_LAB_API CharacterReactor : public ITickable {
public:
    enum class State : int {
        None = 0,
        GoingToLookAt = 1,
        LookAtToIdle = 2,
        Reacting = 3,
        StoppingReaction = 4,
        StoppingLookAt = 5,
        FinishedStopping = 6,
    };

    explicit CharacterReactor(engine::Ref<CharacterPlant> plant);

    void LookAtThenReact(const engine::Vector3& lookAt, const engine::Ref<engine::Transform>& lookAtTransform,
                         ReactionEnum reaction, float initialDelay, float totalTimeToLookAtTarget,
                         float totalLookAtWeight, float autoStopAfterXSeconds, bool lockMovement);
    void LookAtThenReact(const engine::Vector3& point, ReactionEnum reaction, float initialDelay,
                         float totalTimeToLookAtTarget, float totalLookAtWeight, float autoStopAfterXSeconds,
                         bool lockMovement) {
        LookAtThenReact(point, nullptr, reaction, initialDelay, totalTimeToLookAtTarget, totalLookAtWeight,
                        autoStopAfterXSeconds, lockMovement);
    }
    void LookAtThenReact(const engine::Ref<engine::Transform>& transform, ReactionEnum reaction, float initialDelay,
                         float totalTimeToLookAtTarget, float totalLookAtWeight, float autoStopAfterXSeconds,
                         bool lockMovement) {
        LookAtThenReact(engine::Vector3(0), transform, reaction, initialDelay, totalTimeToLookAtTarget,
                        totalLookAtWeight, autoStopAfterXSeconds, lockMovement);
    }
    // At the last look-at point, with no look time and no look weight.
    void React(ReactionEnum reaction, float initialDelay, float autoStopAfterXSeconds, bool lockMovement);
    // Only while nothing reacts or is queued.
    void LookAt(const engine::Vector3& point, float initialDelay, float totalLookAtWeight, float autoStopAfterXSeconds,
                bool lockMovement);
    void StopReaction();
    // The reaction stops by itself `delay` seconds after its last call.
    void StopReaction(float delay);

    bool IsReacting() const { return currentReaction.active; }
    bool IsLockingMovement() const { return currentReaction.active && currentReaction.lockMovement; }
    bool CanIdle() const;
    void Tick() override;

    State state() const { return _state; }
    float lookAtWeight() const { return _lookAtWeight; }
    // The smoothed point the plant last looked at.
    engine::Vector3 LastLookAtPosition() const { return _lookAtPos; }

    engine::Ref<CharacterPlant> plant;
    ReactionParams currentReaction;
    ReactionParams pendingReaction;

private:
    void TransitionToState(State next);

    engine::Vector3 _lookAtPos{0};
    float _lookAtTargetTime = 0;
    float _lookAtWeight = 0;
    int _savedMaskType = 0;
    State _state = State::None;
};

} // namespace Gruvio
