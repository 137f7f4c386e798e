// RollToolIngredientsJumpWave: a wave front that sweeps across the roll mat's table and makes each
// food's look hop (along the restaurant's up) and tilt (about the front's line) as it passes. The front is a plane that
// travels from the start point to the end point along the roll tool's wave progress curve; a food's strength is read by
// its distance from where the front started, its hop and tilt by its distance from the front now. The look keeps the
// offset and tilt of the wave's last frame when the wave ends (the curves end at rest).
//
// The front faces along its travel (from the start point toward the end point) and starts through
// the start point, so a food the front has not reached yet has a negative distance from it.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Maroki {

class Food;
class AnimationCurveHub;

class GAMES_SUSHI_API RollToolIngredientsJumpWave {
public:
    RollToolIngredientsJumpWave() = default;
    // The roll tool's wave curves (none: every curve reads 0 and the wave ends at once).
    explicit RollToolIngredientsJumpWave(const AnimationCurveHub* curves);

    void StartWave(const engine::Vector3& startPosition, const engine::Vector3& targetPosition);
    void StartWave(const engine::Vector3& startPosition, const engine::Vector3& direction, float distance);
    void WaveTick(float deltaTime, const std::vector<engine::Ref<Food>>& foods);
    bool IsRunning() const { return _waveTime >= 0.0f; }
    const engine::Plane& wavePlane() const { return _wavePlane; }
    const engine::Plane& waveStartPlane() const { return _waveStartPlane; }

private:
    void Start(const engine::Vector3& startPosition, const engine::Vector3& targetPosition, const engine::Vector3& d);

    engine::Plane _wavePlane, _waveStartPlane;
    engine::AnimationCurve _waveHeightCurve, _waveRotationtCurve, _waveStrenghtCurve, _waveProgressAnimation;
    engine::Vector3 _startPos{0.0f}, _targetPos{0.0f};
    float _waveTime = -1.0f;
    float _waveDuration = 0.0f;
};

} // namespace Maroki
