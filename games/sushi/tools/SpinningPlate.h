// SpinningPlate: the turntable the plating table's plate stands on. A finger on it lifts it a
// little and turns it with the finger's angle around its centre (more the farther the finger is
// from the centre); dragging up and down tilts it (never past ten degrees either way); letting go
// leaves it spinning on with the last motion of the finger, slowing down, while the tilt settles
// back and the lift drops. Food thrown on can push it (`TryAddForce`).
//
// Its parts: `plateTransform` turns and lifts, `tiltTransform` tilts, `foodParent` (under the plate)
// holds the foods standing on the plate, `plateCollider` is what a finger's ray meets.
// Touches come in screen pixels, converted through `viewCamera` (else the kitchen's main camera).
// Sounds: a lift as a finger takes it, a drop as it lets go, and a spin loop renewed while it turns,
// louder and higher the faster.
#pragma once

#include "games/sushi/Export.h"
#include "games/sushi/kit/AudioLibrary.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Collider;
class Transform;
} // namespace engine

namespace Maroki {

class GAMES_SUSHI_API SpinningPlate : public engine::Component {
public:
    static constexpr float kMaxSpinVelocity = 100.0f;

    SpinningPlate();
    SpinningPlate(const SpinningPlate& o);

    engine::Ref<engine::Transform> foodParent, plateTransform, tiltTransform;
    engine::Ref<engine::Collider> plateCollider;
    engine::Ref<engine::Camera> viewCamera;
    float liftTime = 0.3f, dropTime = 0.3f, liftAmount = 0.1f;
    // Degrees per unit of spin velocity per second.
    float spinAngleSpeed = 5.0f;
    engine::AnimationCurve liftCurve, dropCurve, tiltByLiftCurve, touchDistMultiplierCurve;
    // The spin loop's volume factor over (speed / 80) and its pitch over (speed / 100).
    engine::AnimationCurve soundVolumeCurve, soundPitchCurve;
    // The presentation sounds, filled in by the floors above; each may be empty.
    engine::Ref<SAEffect> turntableLift, turntableDrop;
    engine::Ref<SALoop> turntableSpinLoop;
    engine::Vector2 minMaxTiltAngle{-10.0f, 10.0f};
    float tiltAngleSpeed = 3.0f;

    bool IsTouchingPlate(const engine::Vector2& screen) const;
    bool IsHeld() const { return _isTouchingPlate; }
    void OnTouchStart(const engine::Vector2& screen);
    void OnTouchUpdate(const engine::Vector2& screen);
    void OnTouchEnd(const engine::Vector2& screen);
    // Forgets the finger: no spin is left by it.
    void ForceTouchRelease() { _isTouchingPlate = false; }
    // A push (ignored while held); the waiting push stays within -100..100.
    void TryAddForce(float force);
    void ResetToInitValues();

    float spinVelocity() const { return _spinningPlateVelocity; }
    float spinAngle() const { return _spinAngle; }
    float tiltAngle() const { return _tiltAngle; }
    // The finger's recent turning the spin loop hears, settling once the finger rests.
    float spinSoundAmount() const { return _spinSoundAmount; }
    float liftT() const { return _liftT; }
    // Whether the finger turned the plate while it held it last.
    bool rotatedByFinger() const { return _rotatedByFinger; }

    void Awake() override;
    void Update() override;

private:
    // The view camera, or the main one.
    engine::Ref<engine::Camera> Cam() const;
    float FingerAngle(const engine::Vector2& screen) const;
    float FingerDistance(const engine::Vector2& screen) const;
    engine::Vector2 CentreOnScreen() const;
    void Step(float dt);
    void StepSound(float dt);
    void PlaySound(const engine::Ref<SAEffect>& effect, const engine::Vector2& screen) const;

    bool _isTouchingPlate = false, _setUp = false, _rotatedByFinger = false;
    engine::Vector2 _prevTouch{0.0f};
    float _prevTouchAngle = 0.0f;
    engine::Vector3 _initPlateLocalPosition{0.0f};
    engine::Quaternion _initPlateLocalRotation{1, 0, 0, 0};
    float _spinAngle = 0.0f, _spinningPlateVelocity = 0.0f, _tiltAngle = 0.0f, _tiltPlateVelocity = 0.0f;
    float _autoSpinVelocityTarget = 0.0f, _autoSpinVelocity = 0.0f, _liftT = 0.0f, _liftY = 0.0f;
    float _currentTouchAngle = 0.0f, _currentTouchAngleSmooth = 0.0f, _deltaAngleUpdate = 0.0f;
    float _trackingRotationStart = 0.0f, _spinSoundAmount = 0.0f;
    engine::Ref<SASource> _turntableSpinLoopSource;
};

} // namespace Maroki
