// UiAnimationCurveRotationButton: a screen button that turns as it is pressed and spins once it is
// let go. While the finger is on it, its press target turns about its z axis along the press
// curve, then keeps swaying along the loop curve (the pressed loop sounding); the finger sliding
// off turns it back along the release-out curve, scaled by how far it had turned. A release spins
// its spin target half a turn (-180 degrees about its own z axis, along `rotationCurve` over
// 0.65 s): the rotation loop sounds while less than 80 % of the spin is done, and the stop sound
// plays once as it passes 80 %. A spin curve that never reaches 1 ends with the spin's time.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/interface/ScreenButtons.h"
#include "games/sushi/kit/AudioLibrary.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Maroki {

class GAMES_SUSHI_API UiAnimationCurveRotationButton : public UiAnimationCurveButton {
public:
    static constexpr float kSpinDuration = 0.65f;
    static constexpr float kSpinEndAngle = 180.0f;
    // The share of the spin after which the rotation loop stops and the stop sound plays.
    static constexpr float kSpinStopShare = 0.8f;

    UiAnimationCurveRotationButton() = default;
    UiAnimationCurveRotationButton(const UiAnimationCurveRotationButton& o)
        : UiAnimationCurveButton(o), pressedLoopSound(o.pressedLoopSound),
          rotationLoopStopSound(o.rotationLoopStopSound), rotationLoopSound(o.rotationLoopSound),
          rotationCurve(o.rotationCurve), pressRotationTarget(o.pressRotationTarget), spinTarget(o.spinTarget),
          pressRotationCurve(o.pressRotationCurve), releaseOutRotationCurve(o.releaseOutRotationCurve),
          pressRotationLoopCurve(o.pressRotationLoopCurve) {}

    engine::Ref<SALoop> pressedLoopSound;
    engine::Ref<SAEffect> rotationLoopStopSound;
    engine::Ref<SALoop> rotationLoopSound;
    // The spin over normalised time (0 to 1).
    engine::AnimationCurve rotationCurve;
    engine::Ref<engine::Transform> pressRotationTarget;
    engine::Ref<engine::Transform> spinTarget;
    // The curve hub's press, release-out and press-loop rotations (degrees over seconds).
    engine::AnimationCurve pressRotationCurve, releaseOutRotationCurve, pressRotationLoopCurve;

    bool IsSpinning() const { return _spin; }
    bool IsPressRotating() const { return _pressAnimationTime >= 0.0f; }
    bool IsReleaseOutRotating() const { return _releaseOutsideAnimationTime >= 0.0f; }
    float PressRotation() const { return _pressRotation; }
    int StopSoundsPlayed() const { return _stopSoundsPlayed; }
    bool RotationLoopSounding() const { return _rotationLoopSounding; }

    void Release(bool playAnimation) override;
    void Setup() override;
    void Tick() override;

private:
    void StepPressRotation(float deltaTime);
    void StepSpin(float now);
    engine::Ref<SASource> _rotationLoopSoundSource, _pressedLoopSoundSource;
    float _pressAnimationTime = -1.0f;
    float _pressAnimationDuration = 0.0f;
    float _pressLoopAnimationTime = -1.0f;
    float _releaseOutsideAnimationTime = -1.0f;
    float _releaseOutsideAnimationDuration = 0.0f;
    float _pressRotation = 0.0f;
    engine::Vector3 _pressTargetOriginalRotation{0.0f};
    bool _spin = false;
    bool _didPlayStopSound = false;
    bool _rotationLoopSounding = false;
    int _stopSoundsPlayed = 0;
    float _spinTimeStart = 0.0f;
    engine::Quaternion _initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Maroki
