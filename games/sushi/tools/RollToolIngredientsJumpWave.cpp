// The wave across the roll mat's foods (see the header).
#include "games/sushi/tools/RollToolIngredientsJumpWave.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/kit/AnimationCurveHub.h"

#include "games/kit/tween/CurveExtensions.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace Maroki {

namespace {
// Gives the zero vector for a length below 1e-5 or one that is not finite, so callers get "no
// direction" instead of a division by almost nothing.
engine::Vector3 NormalizedOrZero(const engine::Vector3& v) {
    const float length = glm::length(v);
    return std::isfinite(length) && length > 1.0e-5f ? v / length : engine::Vector3(0.0f);
}
} // namespace

RollToolIngredientsJumpWave::RollToolIngredientsJumpWave(const AnimationCurveHub* curves) {
    if (!curves) return;
    _waveHeightCurve = curves->rollTool.waveHeightCurve;
    _waveRotationtCurve = curves->rollTool.waveRotationCurve;
    _waveStrenghtCurve = curves->rollTool.waveStrenghtCurve;
    _waveProgressAnimation = curves->rollTool.waveProgressAnimation;
}

// Both StartWave overloads end here. It overwrites the whole state of the wave, so a call during a
// running wave replaces it from time 0.
void RollToolIngredientsJumpWave::Start(const engine::Vector3& startPosition, const engine::Vector3& targetPosition,
                                        const engine::Vector3& d) {
    _startPos = startPosition;
    _targetPos = targetPosition;
    // The front faces along the travel and starts through the start point.
    const engine::Vector3 n = NormalizedOrZero(d);
    _wavePlane.normal = _waveStartPlane.normal = n;
    // Points p on a front satisfy dot(n, p) + distance = 0: a start at (2, 0, 0) with n (1, 0, 0)
    // gives -2. The start plane then stays put while WaveTick moves the other.
    _wavePlane.distance = _waveStartPlane.distance = -glm::dot(n, startPosition);
    _waveDuration = GamesKit::AnimationCurveExtensions::Duration(_waveProgressAnimation);
    _waveTime = 0.0f;
}

void RollToolIngredientsJumpWave::StartWave(const engine::Vector3& startPosition,
                                            const engine::Vector3& targetPosition) {
    Start(startPosition, targetPosition, NormalizedOrZero(targetPosition - startPosition));
}

void RollToolIngredientsJumpWave::StartWave(const engine::Vector3& startPosition, const engine::Vector3& direction,
                                            float distance) {
    // The direction's length counts here: (0, 0, 2) with distance 3 puts the target 6 away, though
    // the plane's normal is still made unit length.
    Start(startPosition, startPosition + direction * distance, direction);
}

void RollToolIngredientsJumpWave::WaveTick(float deltaTime, const std::vector<engine::Ref<Food>>& foods) {
    if (_waveTime < 0.0f) return;
    // A NaN added to the time would fail both comparisons with it, and the wave would never end.
    _waveTime += std::isfinite(deltaTime) ? std::max(deltaTime, 0.0f) : 0.0f;
    const float a = _waveProgressAnimation.Evaluate(_waveTime);
    // The foods hop along the restaurant's up and tilt about the line of the front.
    const engine::Vector3 up = engine::Vec3::up;
    // Zero when the travel runs along up or has no direction; the foods then hop without tilting.
    const engine::Vector3 axis = NormalizedOrZero(glm::cross(up, _wavePlane.normal));
    const engine::Vector3 n = NormalizedOrZero(_wavePlane.normal);
    _wavePlane.normal = n;
    // Worked out from the whole path each tick, so no error builds up: a progress of 0.25 on a
    // path from 0 to 8 puts the front at 2.
    _wavePlane.distance = -glm::dot(n, _startPos + (_targetPos - _startPos) * a);
    for (const auto& food : foods) {
        if (!food || !food->renderer) continue;
        engine::Transform* look = food->renderer->transform().get();
        if (!look || !food->transform()) continue;
        // Taken from the food, not its look, so the hop written below does not feed back into the
        // distances.
        const engine::Vector3 at = food->transform()->position();
        const float s = _waveStrenghtCurve.Evaluate(_waveStartPlane.GetDistanceToPoint(at));
        const float h = _wavePlane.GetDistanceToPoint(at);
        // The look rests at its food's origin; the hop and the axis are taken into the food's space.
        const engine::Quaternion parent = food->transform()->rotation();
        // Set outright, not added to the last offset, so ticks do not pile up.
        look->SetLocalPosition(glm::inverse(parent) * (up * (s * _waveHeightCurve.Evaluate(h))));
        const engine::Vector3 ownAxis = NormalizedOrZero(glm::inverse(parent) * axis);
        look->SetLocalRotation(ownAxis == engine::Vector3(0.0f)
                                   ? engine::Quat::identity
                                   : engine::Quat::AngleAxis(s * _waveRotationtCurve.Evaluate(h), ownAxis));
    }
    // Checked after the foods are posed, so even a wave of zero duration poses them once before
    // IsRunning turns false.
    if (_waveTime >= _waveDuration) _waveTime = -1.0f;
}

} // namespace Maroki
