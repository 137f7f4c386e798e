// A shelf unit that gives under weight.
#include "games/plant_lab/scenes/LabShelf.h"

#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/scenes/LabController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

namespace {

// Turns the current plant's weight, a held button and heavy footsteps into one z angle on the
// pivot. Start measures the boards and the curves' lengths and must run before Update, which binds
// to the lab's plant in one frame and tilts from a later one. Each frame it settles whether there
// is weight, advances the wobble and the blend, then adds both to the rest rotation. Footsteps
// arrive between updates through a listener and only restart the wobble's clock.
float LabShelfClamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

float LabShelfLastKey(const engine::AnimationCurve& curve) {
    return curve.keys().empty() ? 0.0f : curve.keys().back().time;
}

} // namespace

engine::Ref<engine::Transform> LabShelf::Pivot() const { return rotationPivot ? rotationPivot : transform(); }

void LabShelf::Start() {
    _originalLocalRotation = Pivot()->localEulerAngles();
    bool first = true;
    for (const auto& board : colliders) {
        if (!board) continue;
        // The first board replaces the default bounds, which would otherwise be merged into the
        // width.
        if (first) _surfaceBounds = board->bounds();
        else _surfaceBounds.Encapsulate(board->bounds());
        first = false;
    }
    _shakeAnimationDuration = LabShelfLastKey(onShelfShake);
    // A clock already at its end means no wobble until a footstep rewinds it.
    _shakeAnimationTime = _shakeAnimationDuration;
    _weightEnterDuration = LabShelfLastKey(onShelfWeightEnter);
    _weightExitDuration = LabShelfLastKey(onShelfWeightExit);
}

// The plant's callback holds a raw pointer to the shelf behind a weak one, so dropping the token
// here keeps later steps from reaching it.
void LabShelf::OnDestroy() { _listening.reset(); }

bool LabShelf::IsOnBoard(const CharacterPlant& plant) const {
    if (!plant.floorInfo.isValid || !plant.floorInfo.collider || plant.IsInAirState()) return false;
    return std::find(colliders.begin(), colliders.end(), plant.floorInfo.collider) != colliders.end();
}

void LabShelf::Update() {
    auto plant = _plant.Lock();
    if (!plant) {
        auto lab = LabController::Current();
        if (lab && lab->currentPlant) {
            _plant = lab->currentPlant;
            // One listener per plant; it goes quiet when the shelf goes.
            _listening = std::make_shared<LabShelf*>(this);
            std::weak_ptr<LabShelf*> listening = _listening;
            lab->currentPlant->OnStep.push_back([listening](const engine::Vector3& at, float weight) {
                if (auto shelf = listening.lock(); shelf && *shelf && (*shelf)->_hasPlant)
                    (*shelf)->OnPlantFootstep(at, weight);
            });
        }
        return;
    }
    _hasPlant = IsOnBoard(*plant);
    const bool weight = _hasPlant || isPressed;
    if (weight != _hasWeight) {
        if (weight) OnWeightEnter();
        else OnWeightExit();
    }
    const float dt = engine::Time::deltaTime();
    float shake = 0.0f;
    if (_shakeAnimationTime < _shakeAnimationDuration) {
        _shakeAnimationTime = std::min(_shakeAnimationTime + dt, _shakeAnimationDuration);
        shake = onShelfShake.Evaluate(_shakeAnimationTime);
    }
    if (_weightAnimationTime < _weightAnimationDuration) {
        _weightAnimationTime = std::min(_weightAnimationTime + dt, _weightAnimationDuration);
        const float target = _hasWeight ? 1.0f : 0.0f;
        const auto& curve = _hasWeight ? onShelfWeightEnter : onShelfWeightExit;
        // Blending from the value held at the switch avoids a jump: leaving at 0.6 with the curve
        // at 0.5 gives 0.3.
        _weightRotationLerp = _weightStartLerp + (target - _weightStartLerp) * curve.Evaluate(_weightAnimationTime);
    } else if (_weightAnimationDuration <= 0.0f) {
        // A curve without length: the blend is taken at its end.
        _weightRotationLerp = _hasWeight ? 1.0f : 0.0f;
    }
    // Without weight the lean keeps its last angle, and only the blend carries it back to rest.
    if (_hasWeight) {
        const float width = 2.0f * _surfaceBounds.extents.x;
        const float dx = plant->transform()->position().x - Pivot()->position().x;
        const float off = width > 1e-5f ? std::fabs(dx) / width : 0.0f;
        // The unit turns about its middle: it sinks on the plant's side (a turn about z lifts +x).
        const float side = dx > 0.0f ? -1.0f : 1.0f;
        // With boards 2 wide and the plant 0.5 to the right, off is 0.25, so landRotation 5 wants
        // -1.25 degrees.
        const float wanted =
            side * std::min(off, 1.0f) * ((_hasPlant ? landRotation : 0.0f) + (isPressed ? pressRotation : 0.0f));
        // At 60 frames a second this closes a sixth of the gap; the clamp stops a frame longer
        // than 0.1 s from overshooting.
        _weightRotation += (wanted - _weightRotation) * LabShelfClamp01(10.0f * dt);
    }
    _tilt = shake * _shakeStrength * shakeRotation + _weightRotation * _weightRotationLerp;
    if (!std::isfinite(_tilt)) _tilt = 0.0f;
    Pivot()->SetLocalEulerAngles(_originalLocalRotation + engine::Vector3(0.0f, 0.0f, _tilt));
}

void LabShelf::OnWeightEnter() {
    _weightAnimationTime = 0.0f;
    _weightStartLerp = _weightRotationLerp;
    _weightAnimationDuration = _weightEnterDuration;
    _hasWeight = true;
}

void LabShelf::OnWeightExit() {
    _weightAnimationTime = 0.0f;
    _weightStartLerp = _weightRotationLerp;
    _weightAnimationDuration = _weightExitDuration;
    // Clearing the time lets a new visit wobble without waiting out the last one's pause.
    _lastShakeTime = 0.0f;
    _hasWeight = false;
}

void LabShelf::OnPlantFootstep(const engine::Vector3&, float) {
    auto plant = _plant.Lock();
    if (!plant || _weightAnimationTime < _weightAnimationDuration) return;
    const float now = engine::Time::time();
    if (now - _lastShakeTime <= 0.5f) return;
    const float speed = plant->NormalizedSpeed();
    if (plant->NormalizedWeight() <= 0.7f || speed <= 0.2f) return;
    _lastShakeTime = now;
    _shakeAnimationTime = 0.0f;
    // A speed of 0.5 gives 0.85, and full speed gives 1.5 times shakeRotation at the curve's peak.
    _shakeStrength = 0.2f + 1.3f * LabShelfClamp01(speed);
}

} // namespace Gruvio
