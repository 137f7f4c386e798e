// The bones of one animal model and their adjustment after each frame's animation: a standing
// animal's legs stay upright on a slope, head and tail tilt with it, and in the close-up view the
// head turns toward food, the camera or the flock. It sits on the model's root (the close-up model
// and the overview model each have one) and runs in LateUpdate, after the clips have posed the
// bones, so its writes are what is drawn.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/ecosystem/AnimalBones.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace engine {
class Renderer;
}

namespace Feldra::Runtime::Camera {
class CameraController;
}

namespace Feldra::Runtime::Nature {

class AnimalBehaviour;
class Movement;
class NatureController;

class GAMES_NATURE_API Bones : public AnimalBones {
public:
    // The share of the slope a standing animal's legs lean against.
    static constexpr float kLegLean = 0.85f;
    // The head turn's smoothing rate (per second) and the rest point's distance to the left.
    static constexpr float kLookRate = 10.0f;
    static constexpr float kRestDistance = 2.0f;

    float MaxVerticalHeadRotation = 45;
    float MaxHorizontalHeadRotation = 15;
    // Set by the builder: the behaviour (a ground animal's TerrestrialBehaviour) and the steering
    // on the animal's root.
    engine::Ref<AnimalBehaviour> behaviour;
    engine::Ref<Movement> movement;
    engine::Ref<engine::Renderer> meshRenderer;
    float NeckForwardAngleCorrector = 0;
    engine::Ref<engine::Transform> trans;
    Runtime::Camera::CameraController* cameraController = nullptr;
    NatureController* natureController = nullptr;
    // Local z offsets of head and tail at the steepest downhill (x) and uphill (y) slope.
    engine::Vector2 HeadBoneClamping{0, 0}, TailBoneClamping{0, 0};
    float headRotation = 0, tailRotation = 0;
    float MAX_SURFACE_ROTATION = 40;
    float swimingMultiplier = 1;
    float runningMultiplier = 1;
    float rotationBlend = 1;
    float currentAnimationPriorityBlend = 0;
    engine::Vector3 target{0, 0, 0};
    engine::Vector3 toTarget{0, 0, 1};
    engine::Vector3 toTargetClamped{0, 0, 1};
    engine::Quaternion lookAtTargetHead{1, 0, 0, 0};
    float distanceBlend = 0;

    // The "bones" section: the bone names, the head limits, the clampings and the corrector.
    void ReadSettings(const nlohmann::json& section, std::vector<std::string>& problems);

    // min + (max − min) × where the angle lies between the steepest downhill and uphill slope.
    float LerpAngle(float min, float max, float angle) const;
    // target turned into forward's limits: at most limits.x degrees of yaw, limits.y of pitch.
    static engine::Vector3 AngleClamp(engine::Vector3 target, engine::Vector3 forward, engine::Vector2 horizVertical);

    // The legs, head and tail against the slope (the after-frame step, in both views).
    void FixBones(float dt);
    // The head's turn toward its look point (close-up view only).
    void LookAtFood(float weight, float dt);

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Drops the links to the animal's behaviour and steering, which reach back to these bones.
    void ReleaseLinks();

private:
    // What the behaviours say about the animal now.
    bool Swimming() const;
    bool EatingWithoutReaction() const;
    bool FoodSurprise() const;
    float RotationBlendGoal() const;
    // The head's or tail's local z angle: the animated one plus the slope's offset.
    void TiltWithSlope(const engine::Ref<engine::Transform>& bone, float& last, float& lastOffset,
                       engine::Vector2 clamping, float c);
    float headOffset = 0, tailOffset = 0;
};

} // namespace Feldra::Runtime::Nature
