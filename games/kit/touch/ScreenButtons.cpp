// The interface buttons' shared core (see the header).
#include "games/kit/touch/ScreenButtons.h"

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace GamesKit {

// Turns touch and removal requests into button state, clips, sounds and scale motions. The base
// core keeps the pressed, on-button and visible flags and the held touch, and filters its clips
// through the policy. The curve core wraps those calls with a step and a start time, which the
// per-frame tick turns into a scale and ends once the step's duration has passed. The parts must
// be found before set-up, and set-up must record the rest scale before the first tick. Delayed
// appearances and the end of a removal happen only in the tick, so the owner has to keep ticking a
// hidden button.
float TabletScale(float tabletScaleAmount, float aspectRangeValue) {
    // With an amount of 0.85, an aspect value of 0 gives 0.85, 0.5 gives 0.925, and 1 or more
    // gives 1.
    return tabletScaleAmount + (1.0f - tabletScaleAmount) * engine::Mathf::Clamp01(aspectRangeValue);
}

UiButtonPolicy UiButtonPolicy::Lab() { return UiButtonPolicy{}; }

UiButtonPolicy UiButtonPolicy::Restaurant() {
    UiButtonPolicy p;
    p.rayLength = 300.0f;
    p.releaseClipsHoldOthers = false;
    p.inOutClipsFollowPress = true;
    p.setupSetsCollider = false;
    p.showClip = "ButtonShowAnimation";
    p.hideClip = "ButtonHideAnimation";
    return p;
}

UiCurveButtonPolicy UiCurveButtonPolicy::Lab() { return UiCurveButtonPolicy{}; }

// A press grows the graphic to 1.2 where the default shrinks it to 0.8, and unclamped curves may
// overshoot their end values.
UiCurveButtonPolicy UiCurveButtonPolicy::Restaurant() {
    UiCurveButtonPolicy p;
    p.inDuration = 0.3f;
    p.outDuration = 0.2f;
    p.appearDuration = 0.8f;
    p.removeDuration = 0.4f;
    p.maxScaleSize = 1.2f;
    p.clampCurves = false;
    p.idleClock = UiCurveButtonPolicy::IdleClock::OwnCycle;
    p.removalLocksPress = true;
    p.setupHidesAll = false;
    p.switchOwnObject = false;
    p.removeRestarts = false;
    return p;
}

// [SECTION] UiButtonCore -------------------------------------------------------------------------

UiButtonCore::UiButtonCore(const UiButtonCore& o)
    : buttonPolicy(o.buttonPolicy), useTabletScaling(o.useTabletScaling), tabletScaleAmount(o.tabletScaleAmount),
      _fadeLength(o._fadeLength), hideOnStart(o.hideOnStart), visible(o.visible), _collider(o._collider),
      _animation(o._animation), _renderer(o._renderer) {}

// Parts that are already set are kept, and the button's own object is searched before its
// children. The graphics transform is worked out anew on each call.
void UiButtonCore::FindParts() {
    engine::Component& self = ButtonComponent();
    _gameObject = self.gameObject();
    if (!_collider) _collider = self.GetComponent<engine::Collider>();
    if (!_animation) _animation = self.GetComponent<engine::Animation>();
    if (!_renderer) _renderer = self.GetComponent<engine::Renderer>();
    if (!_animation) _animation = self.GetComponentInChildren<engine::Animation>(true);
    if (!_renderer) _renderer = self.GetComponentInChildren<engine::Renderer>(true);
    auto t = self.transform();
    _graphicsTransform = t->childCount() > 0 ? t->GetChild(0) : t;
}

// Works on the current scale, so a second call compounds: at aspect value 0 with an amount of
// 0.85, two calls leave 0.7225 of the authored size.
void UiButtonCore::ApplyTabletScaling(float aspectRangeValue) {
    if (!useTabletScaling) return;
    auto t = ButtonComponent().transform();
    t->SetLocalScale(t->localScale() * TabletScale(tabletScaleAmount, aspectRangeValue));
}

void UiButtonCore::SetupVisibility() {
    if (hideOnStart && _gameObject) _gameObject->SetActive(false);
    visible = !hideOnStart;
    if (buttonPolicy.setupSetsCollider) SetColliderEnabled(!hideOnStart);
}

void UiButtonCore::SetColliderEnabled(bool on) {
    if (_collider) _collider->SetEnabled(on);
    // Recorded even without a collider, so that IsEnabled still has an answer.
    cCollider = on;
}

bool UiButtonCore::IsEnabled() const { return _collider ? _collider->enabled() : cCollider; }

void UiButtonCore::PlayAnimation(const std::string& clip, bool crossFade) {
    if (!_animation || !_animation->HasClip(clip)) return;
    // Under this policy a running release or hide clip drops the new request; nothing is queued.
    // The release-outside clip does not hold others off.
    if (buttonPolicy.releaseClipsHoldOthers &&
        (_animation->IsPlaying(kReleaseClip) || _animation->IsPlaying(buttonPolicy.hideClip)))
        return;
    if (crossFade) _animation->CrossFade(clip, _fadeLength);
    else _animation->Play(clip);
}

void UiButtonCore::Press(bool playAnimation, bool) {
    isPressed = onButton = true;
    _animationsPlayOnLogicChange = playAnimation;
    if (playAnimation) PlayAnimation(kPressClip, true);
}

void UiButtonCore::Press(const std::string& clip, const STTouchRef&) {
    isPressed = onButton = true;
    _animationsPlayOnLogicChange = false;
    // Plays directly, so a running release or hide clip does not hold this one off.
    if (_animation && _animation->HasClip(clip)) _animation->Play(clip);
}

// The press sound belongs here, at the release, and not to Press. The clip flag becomes true
// whatever playAnimation says, so later in and out steps may play their clips again.
void UiButtonCore::Release(bool playAnimation) {
    isPressed = onButton = false;
    _animationsPlayOnLogicChange = true;
    PlayButtonSound(UiButtonSound::Press);
    if (playAnimation) PlayAnimation(kReleaseClip, true);
    ReleaseTouch();
}

// Unlike the release with a flag, this one makes no sound and keeps clips off the later in and out
// steps where the policy ties them to the press.
void UiButtonCore::Release(const std::string& clip) {
    isPressed = onButton = false;
    _animationsPlayOnLogicChange = false;
    PlayAnimation(clip, true);
    ReleaseTouch();
}

void UiButtonCore::ReleaseOutside(bool playAnimation) {
    isPressed = onButton = false;
    _animationsPlayOnLogicChange = playAnimation;
    if (playAnimation) PlayAnimation(kReleaseOutsideClip, true);
    ReleaseTouch();
}

void UiButtonCore::ReleaseOutside(const std::string& clip) { Release(clip); }

void UiButtonCore::SetAnimation(const std::string& clip, float time) {
    if (!_animation) return;
    if (auto* state = _animation->GetState(clip)) {
        state->SetTime(time);
        _animation->Play(clip);
    }
}

bool UiButtonCore::InterestedInTouch(const STTouch& t, bool ignoreIfHasOne, const engine::Camera* camera) const {
    if (ignoreIfHasOne && touch) return false;
    if (!_collider || !_collider->enabled()) return false;
    // DefaultTouchCamera may give null as well; ToRay then falls back to the dispatcher's main
    // camera.
    if (!camera) camera = DefaultTouchCamera();
    engine::RaycastHit hit;
    return _collider->Raycast(t.ToRay(camera), hit, buttonPolicy.rayLength);
}

void UiButtonCore::UpdateTouch() {
    // Touch records are reused, so one kept past its end could come back as another finger. A held
    // record also makes InterestedInTouch refuse touches when ignoreIfHasOne is set.
    if (touch && touch->Ended()) touch.reset();
}

void UiButtonCore::Show(bool playAnimation) {
    visible = true;
    if (playAnimation) PlayAnimation(buttonPolicy.showClip, true);
}

void UiButtonCore::Hide(bool playAnimation) {
    visible = false;
    if (playAnimation) PlayAnimation(buttonPolicy.hideClip, true);
}

void UiButtonCore::Hide() {
    if (_gameObject) _gameObject->SetActive(false);
    SetColliderEnabled(false);
}

void UiButtonCore::Appear() {
    visible = true;
    SetColliderEnabled(true);
    // Switched on before the clip is requested, so the clip starts on an active object.
    if (_gameObject) _gameObject->SetActive(true);
    PlayAnimation(buttonPolicy.showClip, false);
    PlayButtonSound(UiButtonSound::Appear);
}

void UiButtonCore::Disappear() {
    // Only the collider goes off at once; the object stays active so the hide clip can be seen.
    SetColliderEnabled(false);
    PlayAnimation(buttonPolicy.hideClip, true);
}

void UiButtonCore::DoHint() {
    if (!IsEnabled()) return;
    if (_animation && _animation->IsPlaying(kHintClip)) return;
    PlayAnimation(kHintClip, false);
    PlayButtonSound(UiButtonSound::Hint);
}

void UiButtonCore::OnIn() {
    onButton = true;
    PlayButtonSound(UiButtonSound::In);
    if (!buttonPolicy.inOutClipsFollowPress || _animationsPlayOnLogicChange) PlayAnimation(kPressClip, true);
}

void UiButtonCore::OnOut() {
    onButton = false;
    PlayButtonSound(UiButtonSound::Out);
    if (!buttonPolicy.inOutClipsFollowPress || _animationsPlayOnLogicChange) PlayAnimation(kReleaseOutsideClip, true);
}

// Acts on changes only: repeating the same value does nothing. Press has already set onButton, so
// a finger resting on the button after a press starts no second in step.
bool UiButtonCore::UpdateOnButton(bool on) {
    if (on && !onButton) OnIn();
    else if (!on && onButton) OnOut();
    return !visible;
}

// [SECTION] UiCurveButtonCore --------------------------------------------------------------------

UiCurveButtonCore::UiCurveButtonCore(const UiCurveButtonCore& o)
    : UiButtonCore(o), curvePolicy(o.curvePolicy), scaleInCurve(o.scaleInCurve), scaleOutCurve(o.scaleOutCurve),
      appearCurve(o.appearCurve), removeCurve(o.removeCurve), removeByPressCurve(o.removeByPressCurve),
      idlingCurve(o.idlingCurve), overrideRemoveByPressTimeLimit(o.overrideRemoveByPressTimeLimit),
      buttonTransform(o.buttonTransform), _scaleRemoveDuration(o._scaleRemoveDuration) {}

void UiCurveButtonCore::FindCurveParts() {
    FindParts();
    if (!buttonTransform) buttonTransform = _graphicsTransform;
    _buttonObject = buttonTransform ? buttonTransform->gameObject() : nullptr;
    // The time of the last key is the length of the cycle. An empty curve gives 0, which turns the
    // idle motion off in TickCurve.
    _idleDuration = idlingCurve.keyCount() > 0 ? idlingCurve.keys().back().time : 0.0f;
}

void UiCurveButtonCore::SetupCurve() {
    // This scale is the base of each later step, so it has to be read while the button is at rest.
    // When the scaled transform is the button's own, tablet scaling must come first, or the next
    // step overwrites it.
    if (buttonTransform) _initialScale = _targetScale = buttonTransform->localScale();
    if (curvePolicy.setupHidesAll) Hide();
    else if (hideOnStart) Hide(false);
}

engine::GameObject* UiCurveButtonCore::SwitchedObject() const {
    return curvePolicy.switchOwnObject ? _gameObject.get() : _buttonObject.get();
}

float UiCurveButtonCore::CurveAt(const engine::AnimationCurve& curve, float t) const {
    const float v = curve.Evaluate(t);
    return curvePolicy.clampCurves ? engine::Mathf::Clamp01(v) : v;
}

void UiCurveButtonCore::Press(bool playAnimation, bool) {
    if (curvePolicy.removalLocksPress && _mode == UiButtonMode::Remove) return;
    UiButtonCore::Press(playAnimation, false);
    // Runs after the base press because the in step reads the clip flag that the press sets.
    OnIn();
}

void UiCurveButtonCore::OnIn() {
    // Checked here too, since UpdateOnButton calls this directly. onButton stays false on this
    // path, so the in step is tried again on the next update with the finger on the button.
    if (curvePolicy.removalLocksPress && _mode == UiButtonMode::Remove) return;
    UiButtonCore::OnIn();
    _mode = UiButtonMode::In;
    _scaleTimeStart = engine::Time::time();
    ++_inSteps;
}

void UiCurveButtonCore::OnOut() {
    UiButtonCore::OnOut();
    _mode = UiButtonMode::Out;
    _scaleTimeStart = engine::Time::time();
}

void UiCurveButtonCore::Release(bool playAnimation) {
    if (curvePolicy.removalLocksPress && _mode == UiButtonMode::Remove) return;
    UiButtonCore::Release(playAnimation);
    _mode = UiButtonMode::Remove;
    _scaleTimeStart = engine::Time::time();
    // Makes the removal shrink from the pressed size, where an ordinary one starts from the rest
    // size.
    _removeByPress = true;
}

void UiCurveButtonCore::AppearDelayed(float delay) {
    // The first pending request wins: asked at 10.0 with a delay of 0.5, then at 10.2 with a delay
    // of 1, the button still appears at 10.5.
    if (_shouldAppearDelayed) return;
    _shouldAppearDelayed = true;
    _appearDelayedTime = engine::Time::time() + delay;
}

void UiCurveButtonCore::Appear() {
    _mode = UiButtonMode::Appear;
    _scaleTimeStart = engine::Time::time();
    // Keeps the graphic from showing at its old size before the next tick applies the appear
    // curve.
    if (buttonTransform) buttonTransform->SetLocalScale(engine::Vector3(0.0f));
    _removeByPress = false;
    if (curvePolicy.switchOwnObject) {
        UiButtonCore::Appear();
        return;
    }
    visible = true;
    if (_buttonObject) _buttonObject->SetActive(true);
    SetColliderEnabled(true);
    PlayButtonSound(UiButtonSound::Appear);
}

void UiCurveButtonCore::Remove(bool overrideRemoveByPress) {
    const float now = engine::Time::time();
    if (curvePolicy.removeRestarts) {
        _scaleTimeStart = now;
        _mode = UiButtonMode::Remove;
        return;
    }
    if (_mode != UiButtonMode::Remove) {
        _scaleTimeStart = now;
    } else if (overrideRemoveByPress && _removeByPress) {
        // The progress of the running removal, from 0 to 1. With a duration of 0.4, a request 0.1
        // seconds in gives 0.25: a limit of 0.3 restarts it as an ordinary removal, while the
        // default limit of 0 never does. The lower bound avoids dividing by zero.
        const float elapsed = std::min(1.0f, (now - _scaleTimeStart) / std::max(1e-5f, _scaleRemoveDuration));
        if (elapsed < overrideRemoveByPressTimeLimit) {
            _scaleTimeStart = now;
            _removeByPress = false;
        }
    }
    _mode = UiButtonMode::Remove;
    // Otherwise a pending delayed appearance would bring the button back after it was told to go.
    _shouldAppearDelayed = false;
    SetColliderEnabled(false);
}

void UiCurveButtonCore::Hide() {
    UiButtonCore::Hide();
    _mode = UiButtonMode::None;
    _shouldAppearDelayed = false;
}

void UiCurveButtonCore::Hide(bool playAnimation) {
    UiButtonCore::Hide(playAnimation);
    if (_buttonObject) _buttonObject->SetActive(false);
    _mode = UiButtonMode::None;
    _shouldAppearDelayed = false;
}

float UiCurveButtonCore::StepDuration() const {
    switch (_mode) {
    case UiButtonMode::In: return curvePolicy.inDuration;
    case UiButtonMode::Out: return curvePolicy.outDuration;
    // A field of the button, seeded from the policy in the constructor, so one button can have its
    // own removal time.
    case UiButtonMode::Remove: return _scaleRemoveDuration;
    case UiButtonMode::Appear: return curvePolicy.appearDuration;
    case UiButtonMode::None: break;
    }
    return 1.0f;
}

void UiCurveButtonCore::TickCurve() {
    const float now = engine::Time::time();
    // Handled before the step is evaluated, so the appear step already sets the scale in this
    // frame, starting at t = 0.
    if (_shouldAppearDelayed && now >= _appearDelayedTime) {
        _shouldAppearDelayed = false;
        Appear();
    }
    const float maxSize = curvePolicy.maxScaleSize;
    float t = 1.0f;
    if (_mode != UiButtonMode::None) t = std::min((now - _scaleTimeStart) / std::max(1e-5f, StepDuration()), 1.0f);
    switch (_mode) {
    // With a pressed size of 0.8 and a curve value of 0.5, the in step gives 1 - 0.2 * 0.5 = 0.9.
    case UiButtonMode::In: _scaleSize = 1.0f + (maxSize - 1.0f) * CurveAt(scaleInCurve, t); break;
    case UiButtonMode::Out: _scaleSize = maxSize + (1.0f - maxSize) * CurveAt(scaleOutCurve, t); break;
    case UiButtonMode::Remove:
        // At a curve value of 0.25 and a pressed size of 1.2, a removal by press gives 1.2 * 0.75
        // = 0.9 and an ordinary one 0.75.
        _scaleSize =
            _removeByPress ? maxSize * (1.0f - CurveAt(removeByPressCurve, t)) : 1.0f - CurveAt(removeCurve, t);
        break;
    case UiButtonMode::Appear: _scaleSize = CurveAt(appearCurve, t); break;
    case UiButtonMode::None: break;
    }
    // Left alone in the step None, so a button held down keeps its pressed size after the in step
    // ends.
    if (_mode != UiButtonMode::None) _targetScale = _initialScale * _scaleSize;
    // The idle offset goes into this copy; added to _targetScale, it would pile up from frame to
    // frame.
    engine::Vector3 scale = _targetScale;
    if (_idleDuration > 0.0f) {
        if (curvePolicy.idleClock == UiCurveButtonPolicy::IdleClock::TwoSecondGameTime) {
            // At game time 3.5 this is 1.5 * 0.5 = 0.75. The curve is read at that value directly,
            // not stretched to its own length.
            _idleTime = isPressed ? 0.0f : std::fmod(now, 2.0f) * 0.5f;
            scale += engine::Vector3(idlingCurve.Evaluate(_idleTime));
        } else if (_mode == UiButtonMode::None) {
            if (isPressed) {
                _idleTime = 0.0f;
            } else {
                // _idleTime is a fraction of the cycle here: a frame of 0.02 seconds on a curve 2
                // seconds long adds 0.01. An external delta is divided by the length as well.
                _idleTime += (_idleTimeDrivenExternally ? _idleTimeDelta : engine::Time::deltaTime()) / _idleDuration;
                if (_idleTime > 1.0f) _idleTime = 0.0f;
            }
            scale += engine::Vector3(idlingCurve.Evaluate(_idleTime * _idleDuration));
        }
    }
    if (buttonTransform) buttonTransform->SetLocalScale(scale);
    // t is capped at 1 and the scale is already applied, so the curve's end value is shown before
    // the step closes. Only a finished removal switches the object off.
    if (_mode != UiButtonMode::None && engine::Mathf::Approximately(t, 1.0f)) {
        if (_mode == UiButtonMode::Remove) {
            SetColliderEnabled(false);
            if (auto* go = SwitchedObject()) go->SetActive(false);
        }
        _mode = UiButtonMode::None;
    }
}

} // namespace GamesKit
