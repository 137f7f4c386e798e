// CharacterReactor: a plant's "look at something, then react" (one per plant, made by the plant's
// Setup and ticked through the update manager). It drives the look-at part by weight, plays the
// reaction on the animator and may lock the plant's movement while it plays.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/IUpdateManaged.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Gruvio {

class CharacterPlant;

enum class ReactionEnum {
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

class GAMES_PLANT_LAB_API CharacterReactor : public ITickable {
public:
    explicit CharacterReactor(engine::Ref<CharacterPlant> plant);

    void LookAtThenReact(const engine::Vector3& lookAt, const engine::Ref<engine::Transform>& lookAtTransform,
                         ReactionEnum reaction, float initialDelay, float totalTimeToLookAtTarget,
                         float totalLookAtWeight, float autoStopAfterXSeconds, bool lockMovement);
    // At the last look-at point, no transform, look time 0, look weight 0.
    void React(ReactionEnum reaction, float initialDelay, float autoStopAfterXSeconds, bool lockMovement);
    void StopReaction();
    bool IsReacting() const;
    // The current reaction is active and locks movement.
    bool IsLockingMovement() const;
    bool CanIdle() const;
    // The smoothed point the plant last looked at.
    engine::Vector3 LastLookAtPosition() const { return _lookAtPos; }
    void Tick() override;

protected:
    engine::Ref<CharacterPlant> plant;
    engine::Vector3 _lookAtPos{0.0f};
};

} // namespace Gruvio
