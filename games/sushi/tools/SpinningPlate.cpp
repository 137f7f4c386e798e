// The plating table's turntable (SpinningPlate.h).
#include "games/sushi/tools/SpinningPlate.h"

#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/tools/Tool.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

namespace {

float SpinLerp(float a, float b, float t) { return a + (b - a) * t; }
float SpinClamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
// Brought into -180..180.
float SpinDeltaAngle(float d) {
    // fmod keeps the sign of its input, hence the correction on the next line. For example 350
    // becomes 530, then 170, and comes out as -10; -190 becomes -10, then 350, and comes out as
    // 170.
    d = std::fmod(d + 180.0f, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d - 180.0f;
}
// Below this size a velocity is at rest.
constexpr float kRestVelocity = 0.01f;

// Takes the share t off the velocity and snaps small remains to zero, because repeated shrinking
// alone would leave a tiny motion running on.
float SpinSettle(float v, float t) {
    v = SpinLerp(v, 0.0f, SpinClamp01(t));
    return std::fabs(v) < kRestVelocity ? 0.0f : v;
}

} // namespace

// The curves have working shapes before any are authored. dropCurve falls from 1 to 0, which is
// why Step reads it with the progress of the drop and not with _liftT itself.
SpinningPlate::SpinningPlate()
    : liftCurve(engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f)),
      dropCurve(engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f)),
      tiltByLiftCurve(engine::AnimationCurve::Linear(0.0f, 0.3f, 1.0f, 1.0f)),
      touchDistMultiplierCurve(engine::AnimationCurve::Linear(0.0f, 0.2f, 0.2f, 1.0f)),
      soundVolumeCurve(engine::AnimationCurve::Linear(0.0f, 0.3f, 1.0f, 1.0f)),
      soundPitchCurve(engine::AnimationCurve::Linear(0.0f, 0.9f, 1.0f, 1.2f)) {}

// Copies the settings and references but no running state. The copy starts unheld, at rest and
// with _setUp false, so it records its own rest pose on Awake or on its first Step.
SpinningPlate::SpinningPlate(const SpinningPlate& o)
    : engine::Component(o), foodParent(o.foodParent), plateTransform(o.plateTransform), tiltTransform(o.tiltTransform),
      plateCollider(o.plateCollider), viewCamera(o.viewCamera), liftTime(o.liftTime), dropTime(o.dropTime),
      liftAmount(o.liftAmount), spinAngleSpeed(o.spinAngleSpeed), liftCurve(o.liftCurve), dropCurve(o.dropCurve),
      tiltByLiftCurve(o.tiltByLiftCurve), touchDistMultiplierCurve(o.touchDistMultiplierCurve),
      soundVolumeCurve(o.soundVolumeCurve), soundPitchCurve(o.soundPitchCurve), turntableLift(o.turntableLift),
      turntableDrop(o.turntableDrop), turntableSpinLoop(o.turntableSpinLoop), minMaxTiltAngle(o.minMaxTiltAngle),
      tiltAngleSpeed(o.tiltAngleSpeed) {}

// Looks for a camera in a fixed order: the plate's own, then the food manager's, then the engine's
// main one. The result can still be null, so callers check it.
engine::Ref<engine::Camera> SpinningPlate::Cam() const {
    if (viewCamera) return viewCamera;
    // The kitchen's main camera, the one the child's fingers see through.
    if (auto* foods = FoodManager::Instance(); foods && foods->mainCamera) return foods->mainCamera;
    return engine::Camera::main();
}

// Records the rest pose that Step adds the lift and the turn to. Without a plate transform _setUp
// stays false, and Step tries again on its next call.
void SpinningPlate::Awake() {
    if (!plateTransform) return;
    _initPlateLocalPosition = plateTransform->localPosition();
    _initPlateLocalRotation = plateTransform->localRotation();
    _setUp = true;
}

engine::Vector2 SpinningPlate::CentreOnScreen() const {
    // The turntable's fixed centre: the lift and the tilt do not move it.
    const auto centre = tiltTransform    ? tiltTransform->position()
                        : plateTransform ? plateTransform->position()
                                         : engine::Vector3(0.0f);
    if (!Cam()) return {0.0f, 0.0f};
    const auto p = Cam()->WorldToScreenPoint(centre);
    return {p.x, p.y};
}

float SpinningPlate::FingerAngle(const engine::Vector2& screen) const {
    // The vector runs from the finger to the centre and the angle is negated, so it grows
    // clockwise on the screen: a finger left of the centre reads 0, one above it reads 90.
    const auto d = CentreOnScreen() - screen;
    return -glm::degrees(std::atan2(d.y, d.x));
}

float SpinningPlate::FingerDistance(const engine::Vector2& screen) const {
    if (!Cam()) return 0.0f;
    // The distance is a share of the view on each axis, so it doesn't depend on resolution: 200
    // pixels to the right on a view 1000 wide is 0.2. The minimum of 1 keeps an empty view from
    // dividing by zero.
    const engine::Vector2 size(std::max(Cam()->pixelWidth(), 1), std::max(Cam()->pixelHeight(), 1));
    return glm::length((screen - CentreOnScreen()) / size);
}

bool SpinningPlate::IsTouchingPlate(const engine::Vector2& screen) const {
    if (!Cam() || !plateCollider || !plateCollider->enabled()) return false;
    engine::RaycastHit hit;
    // The ray is tested against this one collider, up to 100 units away, so other objects in front
    // of the plate don't block the touch.
    return plateCollider->Raycast(Cam()->ScreenPointToRay({screen.x, screen.y, 0.0f}), hit, 100.0f);
}

void SpinningPlate::OnTouchStart(const engine::Vector2& screen) {
    // A second start while held is ignored, so the finger that took the plate keeps its reference
    // angle and position.
    if (_isTouchingPlate) return;
    // Taking hold cancels both the waiting push and the spin it already gave. The thrown velocity
    // is not cut here; Step brakes it quickly while the plate is held.
    _autoSpinVelocityTarget = 0.0f;
    _autoSpinVelocity = 0.0f;
    _isTouchingPlate = true;
    _rotatedByFinger = false;
    _prevTouch = screen;
    // Drops whatever easing the last touch left unfinished, so the plate doesn't keep creeping
    // towards an old target under the new finger.
    _currentTouchAngle = _currentTouchAngleSmooth;
    _prevTouchAngle = FingerAngle(screen);
    _deltaAngleUpdate = 0.0f;
    PlaySound(turntableLift, screen);
    // This is the y component of a quaternion, not degrees. OnTouchEnd compares the same component
    // with a margin of 0.01, about 1.15 degrees when the plate starts unturned.
    _trackingRotationStart = plateTransform ? plateTransform->localRotation().y : 0.0f;
}

void SpinningPlate::OnTouchUpdate(const engine::Vector2& screen) {
    if (!_isTouchingPlate) return;
    const float dt = FrameTimes::Current().deltaTime;
    const float a = FingerAngle(screen);
    // Wrapping the difference hides the seam of the angle: going from 179 to -179 reads as 2
    // degrees and not -358.
    const float change = SpinDeltaAngle(a - _prevTouchAngle);
    // The target is a running sum that is never wrapped, so the easing on the next line doesn't
    // unwind a full turn. Near the centre the curve scales the turn down, since small motions
    // there swing the angle widely.
    _currentTouchAngle += change * touchDistMultiplierCurve.Evaluate(FingerDistance(screen));
    _currentTouchAngleSmooth = SpinLerp(_currentTouchAngleSmooth, _currentTouchAngle, SpinClamp01(12.0f * dt));
    // Screen y grows upwards: a finger moving down tilts the plate toward the child.
    _tiltPlateVelocity += _prevTouch.y - screen.y;
    // A jump of half a turn or more is the finger crossing the centre, not turning it.
    if (std::fabs(change) < 90.0f) _spinSoundAmount += change;
    // Kept for the throw in OnTouchEnd. Each update replaces it, so a finger that rests before
    // letting go adds no spin. The previous angle and position are stored last because the lines
    // above still need the old ones.
    _deltaAngleUpdate = change;
    _prevTouchAngle = a;
    _prevTouch = screen;
}

void SpinningPlate::OnTouchEnd(const engine::Vector2& screen) {
    if (!_isTouchingPlate) return;
    // Turns the last step into a throw. A final change of 5 degrees at a distance factor of 1 adds
    // 20, which at the default spin speed starts at about 100 degrees a second.
    _spinningPlateVelocity = std::clamp(
        _spinningPlateVelocity + _deltaAngleUpdate * 4.0f * touchDistMultiplierCurve.Evaluate(FingerDistance(screen)),
        -kMaxSpinVelocity, kMaxSpinVelocity);
    // A finger drawn straight along a line through the centre still reads a hair of turn (the
    // angle of a point seen on a slant): a throw that small would settle before it moved the plate,
    // so it is at rest at once.
    if (std::fabs(_spinningPlateVelocity) < kRestVelocity) _spinningPlateVelocity = 0.0f;
    PlaySound(turntableDrop, screen);
    _isTouchingPlate = false;
    if (plateTransform && std::fabs(_trackingRotationStart - plateTransform->localRotation().y) > 0.01f)
        _rotatedByFinger = true;
}

void SpinningPlate::TryAddForce(float force) {
    if (_isTouchingPlate) return;
    // Only fills the waiting push; Step feeds it into the velocity over time. Pushes add up before
    // the clamp, so two of 80 leave 100 waiting.
    _autoSpinVelocityTarget = std::clamp(_autoSpinVelocityTarget + force, -kMaxSpinVelocity, kMaxSpinVelocity);
}

void SpinningPlate::ResetToInitValues() {
    // Before the rest pose has been recorded there is nothing to return to, so the call does
    // nothing.
    if (plateTransform && _setUp) plateTransform->SetLocalRotation(_initPlateLocalRotation);
}

void SpinningPlate::Update() { Step(FrameTimes::Current().deltaTime); }

void SpinningPlate::Step(float dt) {
    // Covers a plate whose transform was missing at Awake. It has to come before the pose is
    // written below, which builds on the recorded rest pose.
    if (!_setUp) Awake();
    // A held plate loses its throw six times as fast: at 60 frames a second about a fifth per
    // frame, against a thirtieth when free.
    _spinningPlateVelocity = SpinSettle(_spinningPlateVelocity, dt * (_isTouchingPlate ? 12.0f : 2.0f));
    // A waiting push is handed over to the pushed velocity at 360 a second.
    if (std::fabs(_autoSpinVelocityTarget) > 1.0e-6f) {
        // At 60 frames a second the step is 6, so a waiting push of 20 becomes 14 while the pushed
        // velocity gains 6. Spreading it out makes the plate speed up over several frames instead
        // of jerking.
        const float step = 360.0f * dt;
        if (_autoSpinVelocityTarget >= 0.0f) {
            _autoSpinVelocityTarget = std::max(_autoSpinVelocityTarget - step, 0.0f);
            _autoSpinVelocity += step;
        } else if (_autoSpinVelocityTarget + step > 0.0f) {
            _autoSpinVelocityTarget = 0.0f;
        } else {
            _autoSpinVelocityTarget += step;
            _autoSpinVelocity -= step;
        }
        // The waiting push also fades by itself.
        _autoSpinVelocityTarget = SpinLerp(_autoSpinVelocityTarget, 0.0f, SpinClamp01(dt));
    }
    _autoSpinVelocity = SpinSettle(_autoSpinVelocity, 5.0f * dt);
    // The pushed velocity is subtracted, so a positive push turns the plate against a positive
    // throw. The angle is kept from 0 up to 360, so it doesn't lose precision over a long spin.
    _spinAngle = std::fmod(_spinAngle + spinAngleSpeed * dt * (_spinningPlateVelocity - _autoSpinVelocity), 360.0f);
    if (_spinAngle < 0.0f) _spinAngle += 360.0f;
    _tiltPlateVelocity = SpinSettle(_tiltPlateVelocity, 10.0f * dt);
    // A lift or drop time of zero would divide by zero below; with this floor it finishes within a
    // frame or so.
    const float safeLift = std::max(liftTime, 1.0e-3f), safeDrop = std::max(dropTime, 1.0e-3f);
    if (_isTouchingPlate) {
        if (_liftT < 1.0f) {
            // _liftT is shared by both directions: 0 is down, 1 is fully up. A lift broken off
            // halfway therefore drops from its halfway progress. With 0.3 seconds a full lift
            // takes about 18 frames at 60 a second.
            _liftT = std::min(_liftT + dt / safeLift, 1.0f);
            _liftY = liftCurve.Evaluate(_liftT) * liftAmount;
        }
        _tiltAngle += _tiltPlateVelocity * dt * tiltAngleSpeed;
    } else {
        if (_liftT > 0.0f) {
            _liftT = std::max(_liftT - dt / safeDrop, 0.0f);
            // The drop's progress is the reverse of _liftT, so the curve is read from 0 to 1 as
            // the plate comes down.
            _liftY = dropCurve.Evaluate(1.0f - _liftT) * liftAmount;
        }
        _tiltAngle = SpinLerp(_tiltAngle, 0.0f, SpinClamp01(12.0f * dt));
    }
    // The stored angle itself is limited, not just the shown one, so dragging back from the limit
    // answers at once.
    _tiltAngle = std::clamp(_tiltAngle, minMaxTiltAngle.x, minMaxTiltAngle.y);
    if (plateTransform) {
        plateTransform->SetLocalPosition(_initPlateLocalPosition + engine::Vector3(0.0f, _liftY, 0.0f));
        // The finger's turn and the free spin are separate sums added only here. Multiplying after
        // the rest rotation turns the plate about its own upright axis.
        const auto turn = engine::Quat::Euler(0.0f, _currentTouchAngleSmooth + _spinAngle, 0.0f);
        plateTransform->SetLocalRotation(_initPlateLocalRotation * turn);
    }
    // The tilt shows in proportion to the lift. With the default curve a lowered plate shows 0.3
    // of its tilt angle and a raised one all of it.
    if (tiltTransform)
        tiltTransform->SetLocalRotation(engine::Quat::Euler(tiltByLiftCurve.Evaluate(_liftT) * _tiltAngle, 0.0f, 0.0f));
    StepSound(dt);
}

void SpinningPlate::PlaySound(const engine::Ref<SAEffect>& effect, const engine::Vector2& screen) const {
    auto& hooks = ToolHooks::Get();
    // Without a pan hook the sound is centred; without an effect or a player nothing happens.
    if (effect && hooks.playEffect) hooks.playEffect(effect, hooks.pan ? hooks.pan(screen.x) : 0.0f, -1.0f, -1.0f);
}

void SpinningPlate::StepSound(float dt) {
    // The fastest of the three motions sets the sound. With the default curves a value of 40 reads
    // the volume curve at 0.5, giving 0.65, and the pitch curve at 0.4, giving 1.02.
    const float s =
        std::max({std::fabs(_spinSoundAmount), std::fabs(_spinningPlateVelocity), std::fabs(_autoSpinVelocity)});
    if (std::fabs(_spinSoundAmount) > 0.05f || std::fabs(_spinningPlateVelocity) > 0.05f ||
        std::fabs(_autoSpinVelocity) > 0.01f) {
        // Renewed every frame it turns; a loop left unrenewed fades out by itself.
        if (auto& hooks = ToolHooks::Get(); turntableSpinLoop && hooks.playLoopAt && tiltTransform)
            _turntableSpinLoopSource =
                hooks.playLoopAt(turntableSpinLoop, _turntableSpinLoopSource, tiltTransform,
                                 soundVolumeCurve.Evaluate(s / 80.0f), soundPitchCurve.Evaluate(s / 100.0f));
    }
    // OnTouchUpdate keeps adding to this amount, so it has to drain here for the loop to go quiet
    // under a resting finger.
    _spinSoundAmount = SpinLerp(_spinSoundAmount, 0.0f, SpinClamp01(10.0f * dt));
}

} // namespace Maroki
