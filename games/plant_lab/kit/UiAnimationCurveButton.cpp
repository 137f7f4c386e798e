// The curve button's scale modes, stepped once per update-manager tick (see the header).
#include "games/plant_lab/kit/UiAnimationCurveButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

namespace {
// Clamped, so an authored curve that overshoots cannot carry a scale past either end of its
// motion.
float CurveAt(const engine::AnimationCurve& curve, float t) { return engine::Mathf::Clamp01(curve.Evaluate(t)); }
} // namespace

void UiAnimationCurveButton::Setup() {
    UiButton::Setup();
    // Every later scale is a multiple of this one, so it must be read while the graphics stand at
    // their full size, before Appear sets them to zero.
    _initialScale = _graphicsTransform ? _graphicsTransform->localScale() : engine::Vector3(1.0f);
    _curveGameObject = gameObject();
    // The time of the last key; a curve without keys gives 0, which switches the idle motion off
    // in Tick.
    _idleDuration = idlingCurve.keyCount() > 0 ? idlingCurve.keys().back().time : 0.0f;
    Hide();
}

void UiAnimationCurveButton::Hide() {
    UiButton::Hide();
    SetColliderEnabled(false);
    _mode = UiButtonMode::None;
}

void UiAnimationCurveButton::Appear() {
    _scaleTimeStart = engine::Time::time();
    _mode = UiButtonMode::Appear;
    // Zeroed at once because the appear curve is first applied by the next Tick; until then the
    // old scale would remain.
    if (_graphicsTransform) _graphicsTransform->SetLocalScale(engine::Vector3(0.0f));
    // Forgets an earlier release, so that a later Remove shrinks from full size and not from the
    // pressed size.
    _removeByPress = false;
    UiButton::Appear();
}

void UiAnimationCurveButton::Remove() {
    _scaleTimeStart = engine::Time::time();
    _mode = UiButtonMode::Remove;
}

void UiAnimationCurveButton::Press(bool playAnimation) {
    UiButton::Press(playAnimation);
    // Restarts the shrink from its beginning, even when the finger coming onto the button had
    // already played it.
    OnIn();
}

void UiAnimationCurveButton::Release(bool playAnimation) {
    UiButton::Release(playAnimation);
    _scaleTimeStart = engine::Time::time();
    // Set after the base call, so that removal is the mode the next Tick sees.
    _mode = UiButtonMode::Remove;
    _removeByPress = true;
}

void UiAnimationCurveButton::OnIn() {
    UiButton::OnIn();
    _scaleTimeStart = engine::Time::time();
    _mode = UiButtonMode::In;
}

void UiAnimationCurveButton::OnOut() {
    UiButton::OnOut();
    _scaleTimeStart = engine::Time::time();
    _mode = UiButtonMode::Out;
}

void UiAnimationCurveButton::Tick() {
    const float d = engine::Time::time() - _scaleTimeStart;
    // A duration of zero or less counts as finished, which avoids a division by zero and ends the
    // mode on its first tick.
    auto progress = [d](float duration) { return duration > 0.0f ? std::min(d / duration, 1.0f) : 1.0f; };
    float t = 1.0f;
    float factor = 1.0f;
    switch (_mode) {
    case UiButtonMode::In:
        t = progress(_scaleInDuration);
        // Blends from 1 to _maxScaleSize: with 0.8 and a curve value of 0.5 the factor is 1 - 0.2
        // * 0.5 = 0.9.
        factor = 1.0f + (_maxScaleSize - 1.0f) * CurveAt(scaleInCurve, t);
        break;
    case UiButtonMode::Out:
        t = progress(_scaleOutDuration);
        factor = _maxScaleSize + (1.0f - _maxScaleSize) * CurveAt(scaleOutCurve, t);
        break;
    case UiButtonMode::Remove:
        t = progress(_scaleRemoveDuration);
        // At a curve value of 0.25 and a _maxScaleSize of 0.8, a released button is at 0.8 * 0.75
        // = 0.6, another at 0.75.
        factor =
            _removeByPress ? _maxScaleSize * (1.0f - CurveAt(removeByPressCurve, t)) : 1.0f - CurveAt(removeCurve, t);
        break;
    case UiButtonMode::Appear:
        t = progress(_scaleAppearDuration);
        factor = CurveAt(appearCurve, t);
        break;
    case UiButtonMode::None: break;
    }
    // With no mode running the last target stays, so a button held under the finger rests at its
    // shrunken size.
    if (_mode != UiButtonMode::None) _targetScale = _initialScale * factor;
    engine::Vector3 scale = _targetScale;
    if (_idleDuration > 0.0f) {
        // Maps game time onto [0, 1) every two seconds: at 5 s the remainder 1 gives 0.5. A press
        // pins it to 0, so the curve's first value is still added.
        _idleTime = isPressed ? 0.0f : std::fmod(engine::Time::time(), 2.0f) * 0.5f;
        scale += engine::Vector3(idlingCurve.Evaluate(_idleTime));
    }
    if (_graphicsTransform) _graphicsTransform->SetLocalScale(scale);
    // Checked after the scale is written, so the last step of a motion is applied before the mode
    // ends or the object is switched off.
    if (engine::Mathf::Approximately(t, 1.0f)) {
        if (_mode == UiButtonMode::Remove) {
            SetColliderEnabled(false);
            if (_curveGameObject) _curveGameObject->SetActive(false);
        }
        _mode = UiButtonMode::None;
    }
}

} // namespace Gruvio
