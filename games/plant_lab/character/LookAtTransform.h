// LookAtTransform: turns one bone toward a world point (or, in translate mode, shifts it), at a
// limited speed, inside a cone of clampAngle degrees around its rest orientation, with a weight
// that fades the look in and out and an optional small random idle wander. The head, the eyes, the
// eye accessories and the cloning station use it. A solver with a zero clampAngle or lerpSpeed is
// inert and reports itself settled.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <optional>

namespace Gruvio {

class GAMES_PLANT_LAB_API LookAtTransform {
public:
    enum class Mode : int { Rotate = 0, Translate = 1 };

    Mode mode = Mode::Rotate;
    engine::Ref<engine::Transform> transform;
    float lerpSpeed = 0;
    float clampAngle = 0;
    bool randomizeIdle = false;
    float randomizeIdleAngleFactor = 1;
    float radius = 1;
    engine::Vector3 localMovementAxisFactor{1, 1, 1};

    // Records the bone's rest pose: the pose it takes when looking along world +z with +y up.
    void Setup();
    // Puts the bone back to its rest pose.
    void Reset();
    // One step toward the point; true once the weight and the turn have settled.
    bool LookAt(const engine::Vector3& position, float weightTarget, float weightLerpSpeed,
                std::optional<engine::Vector3> upVector = std::nullopt);

    float weight() const { return _weight; }
    const engine::Quaternion& initialLocalRotation() const { return _initialLocalRotation; }
    const engine::Vector3& initialLocalPosition() const { return _initialLocalPosition; }

private:
    engine::Quaternion ParentRotation() const;

    engine::Quaternion _initialLocalRotation{1, 0, 0, 0};
    engine::Vector3 _initialLocalPosition{0};
    engine::Quaternion _lookAtCorrector{1, 0, 0, 0};
    float _weight = 0;
    float _idleLookAtTime = -10;
    float _idleWeight = 0;
    engine::Quaternion _randomIdleTarget{1, 0, 0, 0};
    engine::Quaternion _randomIdleRot{1, 0, 0, 0};
    engine::Quaternion _currentLocalRot{1, 0, 0, 0};
};

} // namespace Gruvio
