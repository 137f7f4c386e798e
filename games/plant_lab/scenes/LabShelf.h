// A shelf unit of the lab that gives under weight: it tilts (about its pivot's local z) while the
// current plant stands on one of its boards or a station button on it is held, blending in and out
// over its weight curves, sinking on the plant's side and further the farther the plant is from its
// middle; and a heavy plant
// walking fast on it makes it wobble, at most every 0.5 s and not while the tilt still blends.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

namespace Gruvio {

class CharacterPlant;

class GAMES_PLANT_LAB_API LabShelf : public engine::Component {
public:
    // The transform that tilts (the unit's own when not set).
    engine::Ref<engine::Transform> rotationPivot;
    // The boards the plant stands on; together they give the surface's width.
    std::vector<engine::Ref<engine::Collider>> colliders;
    // Degrees.
    float landRotation = 5.0f;
    float shakeRotation = 1.0f;
    float pressRotation = 2.0f;
    // The wobble over its time, and the tilt's blend in (0 to 1) and out (0 to 1 of the way back).
    engine::AnimationCurve onShelfShake{{{0.0f, 0.0f}, {0.08f, 1.0f}, {0.2f, -0.7f}, {0.34f, 0.4f}, {0.5f, 0.0f}}};
    engine::AnimationCurve onShelfWeightEnter = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.35f, 1.0f);
    engine::AnimationCurve onShelfWeightExit = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.5f, 1.0f);
    // A station button on the shelf is held.
    bool isPressed = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnPlantFootstep(const engine::Vector3& position, float weight);
    void OnWeightEnter();
    void OnWeightExit();

    bool hasPlant() const { return _hasPlant; }
    bool hasWeight() const { return _hasWeight; }
    float weightRotation() const { return _weightRotation; }
    float weightRotationLerp() const { return _weightRotationLerp; }
    float shakeStrength() const { return _shakeStrength; }
    // The tilt about z now, from the pivot's rest (degrees).
    float tilt() const { return _tilt; }

private:
    engine::Ref<engine::Transform> Pivot() const;
    bool IsOnBoard(const CharacterPlant& plant) const;

    float _shakeAnimationTime = 0.0f, _shakeAnimationDuration = 0.0f, _shakeStrength = 0.0f, _lastShakeTime = 0.0f;
    float _weightAnimationDuration = 0.0f, _weightAnimationTime = 0.0f;
    float _weightRotationLerp = 0.0f, _weightStartLerp = 0.0f, _weightRotation = 0.0f;
    float _weightEnterDuration = 0.0f, _weightExitDuration = 0.0f;
    float _tilt = 0.0f;
    bool _hasWeight = false, _hasPlant = false;
    engine::Vector3 _originalLocalRotation{0.0f};
    engine::Bounds _surfaceBounds;
    engine::WeakRef<CharacterPlant> _plant;
    // The footstep listener on the plant hears the shelf only while this lives.
    std::shared_ptr<LabShelf*> _listening;
};

} // namespace Gruvio
