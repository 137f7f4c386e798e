// The rotation button (see the header).
#include "games/sushi/interface/RotationButton.h"

#include "games/sushi/interface/AudioManager.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Maroki {

// Records the rest poses that later ticks turn from, so both targets must stand in their rest pose
// when this runs. A target that is not set is skipped. Curve lengths are cached here too, so a
// curve swapped in later keeps the old duration.
void UiAnimationCurveRotationButton::Setup() {
    UiAnimationCurveButton::Setup();
    if (spinTarget) _initialRotation = spinTarget->rotation();
    if (pressRotationTarget) _pressTargetOriginalRotation = pressRotationTarget->localEulerAngles();
    _releaseOutsideAnimationDuration = releaseOutRotationCurve.length();
    _pressAnimationDuration = pressRotationCurve.length();
}

// Restarts the clock and re-arms the stop sound, so a release during a spin begins the turn again
// from its start.
void UiAnimationCurveRotationButton::Release(bool playAnimation) {
    UiAnimationCurveButton::Release(playAnimation);
    _spin = true;
    _didPlayStopSound = false;
    _spinTimeStart = engine::Time::time();
}

void UiAnimationCurveRotationButton::Tick() {
    UiAnimationCurveButton::Tick();
    // The press turn is written before the spin. If both targets are the same transform, the
    // spin's rotation is the one that stays.
    StepPressRotation(engine::Time::deltaTime());
    StepSpin(engine::Time::time());
}

// A time of -1 means that animation is not running. Finger on starts the press and cancels the
// turn back; finger off does the reverse.
void UiAnimationCurveRotationButton::StepPressRotation(float deltaTime) {
    if (onButton && _pressAnimationTime < 0.0f) {
        _pressAnimationTime = 0.0f;
        _pressLoopAnimationTime = 0.0f;
        _releaseOutsideAnimationTime = -1.0f;
    } else if (!onButton && _pressAnimationTime > 0.0f) {
        _releaseOutsideAnimationTime = 0.0f;
        _pressAnimationTime = -1.0f;
    }
    float zOffset = 0.0f;
    if (_pressAnimationTime >= 0.0f) {
        _pressAnimationTime += deltaTime;
        // The sway only advances once the press curve has run its length, and is added to the
        // press curve's value.
        if (_pressAnimationTime > _pressAnimationDuration) _pressLoopAnimationTime += deltaTime;
        _pressRotation =
            pressRotationCurve.Evaluate(_pressAnimationTime) + pressRotationLoopCurve.Evaluate(_pressLoopAnimationTime);
        zOffset = _pressRotation;
        if (pressedLoopSound)
            _pressedLoopSoundSource = AudioManager::PlayLoop(pressedLoopSound, _pressedLoopSoundSource, pan);
    } else if (_releaseOutsideAnimationTime >= 0.0f) {
        _releaseOutsideAnimationTime += deltaTime;
        // _pressRotation is left as it was when the finger went, so 20 degrees with a curve value
        // of 0.5 gives 10.
        zOffset = _pressRotation * releaseOutRotationCurve.Evaluate(_releaseOutsideAnimationTime);
        if (_releaseOutsideAnimationTime >= _releaseOutsideAnimationDuration) _releaseOutsideAnimationTime = -1.0f;
    } else {
        return; // at rest: the target keeps its own pose
    }
    if (pressRotationTarget)
        pressRotationTarget->SetLocalEulerAngles(_pressTargetOriginalRotation + engine::Vector3(0.0f, 0.0f, zOffset));
}

void UiAnimationCurveRotationButton::StepSpin(float now) {
    // The identity is kept when no spin runs, so the target is set to its rest rotation on each
    // tick.
    engine::Quaternion spin{1.0f, 0.0f, 0.0f, 0.0f};
    _rotationLoopSounding = false;
    if (_spin) {
        // Halfway, 0.325 s / 0.65 s gives t = 0.5; a straight curve then gives g = 0.5 and a turn
        // of -90 degrees.
        const float t = (now - _spinTimeStart) / kSpinDuration;
        const float g = rotationCurve.Evaluate(t);
        spin = engine::Quat::Euler(0.0f, 0.0f, g * -kSpinEndAngle);
        // A curve that never reaches 1 (none given reads 0) still ends with its time, instead of
        // spinning, and sounding, for ever.
        const bool done = engine::Mathf::Approximately(g, 1.0f) || t >= 1.0f;
        if (done) _spin = false;
        // A finished spin goes to the other branch even if its curve stayed under 0.8, so the stop
        // sound still plays once.
        if (g < kSpinStopShare && !done) {
            _rotationLoopSounding = true;
            if (rotationLoopSound)
                _rotationLoopSoundSource = AudioManager::PlayLoop(rotationLoopSound, _rotationLoopSoundSource, pan);
        } else if (!_didPlayStopSound) {
            _didPlayStopSound = true;
            ++_stopSoundsPlayed;
            if (rotationLoopStopSound) AudioManager::PlayEffect(rotationLoopStopSound, pan, -1.0f, -1.0f);
        }
    }
    // Multiplying on the right turns the target about its own z axis.
    if (spinTarget) spinTarget->SetRotation(_initialRotation * spin);
}

} // namespace Maroki
