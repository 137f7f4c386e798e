// CutSceneLocomotion: a scripted walk, a list of actions run in order: each waits its delay, looks
// at something while it runs, walks along its spline path in its walking time (the time mapped to
// the path by a curve, smooth step without one, the plant scaled along the path by another), may
// wait to stand at the path's end, and plays a reaction when it finishes. When the last action is
// done the script installs the controller that follows it on the plant and tells its listeners.
// The stations' walks out of machines and into pots are such scripts.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/CharacterLocomotionController.h"
#include "games/plant_lab/character/CharacterReactor.h"
#include "games/plant_lab/kit/SplinePath.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Transform;
}

namespace Gruvio {

// One action of a script, written by the caller.
class GAMES_PLANT_LAB_API CutsceneSubSet {
public:
    // Seconds to wait before walking; counted down in this record (so a reused record has none).
    float delay = 0.0f;
    // Seconds to travel the whole path.
    float walkingTime = 0.0f;
    std::shared_ptr<SplinePath> spline;
    // Normalised walking time to the path's parameter; smooth step without one.
    std::optional<engine::AnimationCurve> timeToSplineCurve;
    // The path's parameter to the plant's uniform scale; no scaling without one.
    std::optional<engine::AnimationCurve> splineToScaleCurve;
    bool reachEndBeforeNext = false;
    engine::Ref<engine::Transform> lookAt;
    float lookAtWeight = 0.0f;
    engine::Vector3 lookAtOffset{0.0f};
    ReactionEnum reaction = ReactionEnum::None;
    float reactionTime = 0.0f;
};

class GAMES_PLANT_LAB_API CutSceneLocomotion : public CharacterLocomotionController {
public:
    using OnCompleteEvent = std::function<void()>;

    std::vector<std::shared_ptr<CutsceneSubSet>> _actions;
    int _curActionIndex = -1;
    std::shared_ptr<CharacterLocomotionController> _nextLocomotion;
    float _curTimer = 0.0f;
    bool canFly = false;
    bool shouldCollide = true;
    std::vector<OnCompleteEvent> OnComplete;

    // Before the hand-over to the plant: the script and its successor; selects the first action.
    void SetCutscene(std::shared_ptr<CharacterLocomotionController> nextLocomotion,
                     std::vector<std::shared_ptr<CutsceneSubSet>> actions);
    // The horizontal (x and z) squared distance is below 0.1.
    static bool HasReachedEnd(const engine::Vector3& splineEnd, const engine::Vector3& plantPos);
    // The position stands more than height above the floor below it.
    static bool IsHeightAboveGround(const engine::Vector3& position, float height);
    // The path's parameter at a normalised walking time: the curve, or smooth step.
    static float SplineParameterAt(const CutsceneSubSet& action, float t);

    void Tick() override;
    void Setup() override {}
    void Destroy() override {}
    bool IsControllingPlant() override { return true; }
    bool IgnoreCollisions() override { return !shouldCollide; }
    void UpdateShouldStartFlying(CharacterPlant::FlyingState& flyingState) override;

    // The path is never sampled past this parameter.
    static constexpr float kSplineEnd = 0.999f;

private:
    void NextAction();
    void Finish();
};

} // namespace Gruvio
