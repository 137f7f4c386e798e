// Screen buttons and viewport anchors (see the header).
#include "games/sushi/interface/ScreenButtons.h"

#include "games/sushi/interface/AudioManager.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

namespace {
constexpr const char* kButtonPressClip = "ButtonPressAnimation";
constexpr const char* kButtonReleaseClip = "ButtonReleaseAnimation";
constexpr const char* kButtonReleaseOutsideClip = "ButtonReleaseOutsideAnimation";
constexpr const char* kButtonShowClip = "ButtonShowAnimation";
constexpr const char* kButtonHideClip = "ButtonHideAnimation";
} // namespace

// [SECTION] UiButton ----------------------------------------------------------------------------

void UiButton::Awake() {
    ccSceneObject = gameObject().get();
    if (!ccCollider) ccCollider = GetComponent<engine::Collider>();
    if (!ccAnimation) ccAnimation = GetComponent<engine::Animation>();
    if (!ccRenderer) ccRenderer = GetComponent<engine::Renderer>();
    if (!ccAnimation) ccAnimation = GetComponentInChildren<engine::Animation>();
    if (!ccRenderer) ccRenderer = GetComponentInChildren<engine::Renderer>();
    auto t = transform();
    graphicsTransform = t->childCount() > 0 ? t->GetChild(0) : t;
}

void UiButton::Setup() {
    if (hideOnStart) {
        if (ccSceneObject) ccSceneObject->SetActive(false);
        visible = false;
    } else {
        visible = true;
    }
}

void UiButton::PlayAnimation(const std::string& clip) {
    if (ccAnimation && ccAnimation->HasClip(clip)) ccAnimation->CrossFade(clip, fadeLength);
}

void UiButton::Press(bool playAnimation, bool) {
    isPressed = onButton = true;
    _animationsPlayOnLogicChange = playAnimation;
    if (playAnimation) PlayAnimation(kButtonPressClip);
}

void UiButton::Press(const std::string& clip, const STTouchRef&) {
    isPressed = onButton = true;
    _animationsPlayOnLogicChange = false;
    if (ccAnimation && ccAnimation->HasClip(clip)) ccAnimation->Play(clip);
}

void UiButton::Release(bool playAnimation) {
    isPressed = onButton = false;
    _animationsPlayOnLogicChange = true;
    if (playAnimation) PlayAnimation(kButtonReleaseClip);
    ReleaseTouch();
}

void UiButton::Release(const std::string& clip) {
    isPressed = onButton = false;
    _animationsPlayOnLogicChange = false;
    PlayAnimation(clip);
    ReleaseTouch();
}

void UiButton::ReleaseOutside(const std::string& clip) { Release(clip); }

void UiButton::ReleaseOutside(bool playAnimation) {
    isPressed = onButton = false;
    _animationsPlayOnLogicChange = playAnimation;
    if (playAnimation) PlayAnimation(kButtonReleaseOutsideClip);
    ReleaseTouch();
}

void UiButton::SetAnimation(const std::string& clip, float time) {
    if (!ccAnimation) return;
    if (auto* state = ccAnimation->GetState(clip)) {
        state->SetTime(time);
        ccAnimation->Play(clip);
    }
}

bool UiButton::InterestedInTouch(const STTouch& t, bool ignoreIfHasOne, const engine::Camera* camera) const {
    if ((ignoreIfHasOne && touch) || !ccCollider || !ccCollider->enabled()) return false;
    engine::RaycastHit hit;
    return ccCollider->Raycast(t.ToRay(camera), hit, kTouchRayLength);
}

void UiButton::UpdateTouch() {
    if (touch && touch->Ended()) touch.reset();
}

void UiButton::Show(bool playAnimation) {
    visible = true;
    if (playAnimation) PlayAnimation(kButtonShowClip);
}

void UiButton::Hide(bool playAnimation) {
    visible = false;
    if (playAnimation) PlayAnimation(kButtonHideClip);
}

void UiButton::OnIn() {
    onButton = true;
    if (_animationsPlayOnLogicChange) PlayAnimation(kButtonPressClip);
}

void UiButton::OnOut() {
    onButton = false;
    if (_animationsPlayOnLogicChange) PlayAnimation(kButtonReleaseOutsideClip);
}

bool UiButton::UpdateOnButton(bool on) {
    if (on && !onButton) {
        OnIn();
    } else if (!on && onButton) {
        OnOut();
    }
    return !visible;
}

// [SECTION] UiAnimationCurveButton --------------------------------------------------------------

void UiAnimationCurveButton::Awake() {
    UiButton::Awake();
    if (!buttonTransform) buttonTransform = graphicsTransform;
    _buttonObject = buttonTransform ? buttonTransform->gameObject().get() : nullptr;
    _idleDuration = idlingCurve.length();
}

void UiAnimationCurveButton::Setup() {
    if (buttonTransform) _initialScale = _targetScale = buttonTransform->localScale();
    if (hideOnStart) Hide(false);
}

bool UiAnimationCurveButton::IsEnabled() const { return ccCollider ? ccCollider->enabled() : cCollider; }

void UiAnimationCurveButton::StopInOutSounds() {
    for (auto* s : {&_inSource, &_outSource})
        if (*s) {
            (*s)->Stop();
            *s = nullptr;
        }
}

void UiAnimationCurveButton::Press(bool playAnimation, bool) {
    if (_mode == UiButtonMode::Remove) return;
    UiButton::Press(playAnimation, false);
    OnIn();
}

void UiAnimationCurveButton::OnIn() {
    if (_mode == UiButtonMode::Remove) return;
    UiButton::OnIn();
    _mode = UiButtonMode::In;
    _scaleTimeStart = engine::Time::time();
    ++_inSteps;
    if (inSound) {
        StopInOutSounds();
        _inSource = AudioManager::PlayEffect(inSound, pan, -1.0f, -1.0f);
    }
}

void UiAnimationCurveButton::OnOut() {
    UiButton::OnOut();
    _mode = UiButtonMode::Out;
    _scaleTimeStart = engine::Time::time();
    if (outSound) {
        StopInOutSounds();
        _outSource = AudioManager::PlayEffect(outSound, pan, -1.0f, -1.0f);
    }
}

void UiAnimationCurveButton::Release(bool playAnimation) {
    if (_mode == UiButtonMode::Remove) return;
    UiButton::Release(playAnimation);
    _mode = UiButtonMode::Remove;
    _scaleTimeStart = engine::Time::time();
    _removeByPress = true;
    StopInOutSounds();
    if (pressSound) AudioManager::PlayEffect(pressSound, pan, -1.0f, -1.0f);
}

void UiAnimationCurveButton::AppearDelayed(float delay) {
    if (_shouldAppearDelayed) return;
    _shouldAppearDelayed = true;
    _appearDelayedTime = engine::Time::time() + delay;
}

void UiAnimationCurveButton::Appear() {
    _mode = UiButtonMode::Appear;
    _scaleTimeStart = engine::Time::time();
    visible = true;
    if (_buttonObject) _buttonObject->SetActive(true);
    if (ccCollider) ccCollider->SetEnabled(true);
    cCollider = true;
    if (buttonTransform) buttonTransform->SetLocalScale(engine::Vector3(0.0f));
    _removeByPress = false;
    if (appearSound) AudioManager::PlayEffect(appearSound, pan, -1.0f, -1.0f);
}

void UiAnimationCurveButton::Remove(bool overrideRemoveByPress) {
    const float now = engine::Time::time();
    if (_mode != UiButtonMode::Remove) {
        _scaleTimeStart = now;
    } else if (overrideRemoveByPress && _removeByPress) {
        const float elapsed = std::min(1.0f, (now - _scaleTimeStart) / std::max(1e-5f, _scaleRemoveDuration));
        if (elapsed < overrideRemoveByPressTimeLimit) {
            _scaleTimeStart = now;
            _removeByPress = false;
        }
    }
    _mode = UiButtonMode::Remove;
    _shouldAppearDelayed = false;
    if (ccCollider) ccCollider->SetEnabled(false);
    cCollider = false;
}

void UiAnimationCurveButton::Hide(bool playAnimation) {
    UiButton::Hide(playAnimation);
    if (_buttonObject) _buttonObject->SetActive(false);
    _mode = UiButtonMode::None;
    _shouldAppearDelayed = false;
}

float UiAnimationCurveButton::StepDuration() const {
    switch (_mode) {
    case UiButtonMode::In: return kScaleInDuration;
    case UiButtonMode::Out: return kScaleOutDuration;
    case UiButtonMode::Remove: return _scaleRemoveDuration;
    case UiButtonMode::Appear: return kScaleAppearDuration;
    case UiButtonMode::None: break;
    }
    return 1.0f;
}

void UiAnimationCurveButton::Tick() {
    const float now = engine::Time::time();
    if (_shouldAppearDelayed && now >= _appearDelayedTime) {
        _shouldAppearDelayed = false;
        Appear();
    }
    float t = 1.0f;
    if (_mode != UiButtonMode::None) t = std::min((now - _scaleTimeStart) / std::max(1e-5f, StepDuration()), 1.0f);
    switch (_mode) {
    case UiButtonMode::In: _scaleSize = 1.0f + (kMaxScaleSize - 1.0f) * scaleInCurve.Evaluate(t); break;
    case UiButtonMode::Out: _scaleSize = kMaxScaleSize + (1.0f - kMaxScaleSize) * scaleOutCurve.Evaluate(t); break;
    case UiButtonMode::Remove:
        _scaleSize = _removeByPress ? kMaxScaleSize * (1.0f - removeByPressCurve.Evaluate(t))
                                    : 1.0f * (1.0f - removeCurve.Evaluate(t));
        break;
    case UiButtonMode::Appear: _scaleSize = appearCurve.Evaluate(t); break;
    case UiButtonMode::None: break;
    }
    _targetScale = _initialScale * _scaleSize;
    engine::Vector3 scale = _targetScale;
    if (_mode == UiButtonMode::None && _idleDuration > 0.0f) {
        if (isPressed) {
            _idleTime = 0.0f;
        } else {
            _idleTime += (_idleTimeDrivenExternally ? _idleTimeDelta : engine::Time::deltaTime()) / _idleDuration;
            if (_idleTime > 1.0f) _idleTime = 0.0f;
        }
        scale += engine::Vector3(idlingCurve.Evaluate(_idleTime * _idleDuration));
    }
    if (buttonTransform) buttonTransform->SetLocalScale(scale);
    if (_mode != UiButtonMode::None && engine::Mathf::Approximately(t, 1.0f)) {
        if (_mode == UiButtonMode::Remove) {
            if (ccCollider) ccCollider->SetEnabled(false);
            cCollider = false;
            if (_buttonObject) _buttonObject->SetActive(false);
        }
        _mode = UiButtonMode::None;
    }
}

// [SECTION] Viewport anchors --------------------------------------------------------------------

void ViewportAnchor::Awake() {
    Locked = false;
    CorrectPosition();
}

void ViewportAnchor::CorrectPosition() {
    if (!ViewportCamera) return;
    auto t = transform();
    const engine::Vector3 own = t->position();
    const engine::Vector3 p = ViewportCamera->ViewportToWorldPoint(
        {static_cast<float>(XAnchor) * 0.5f, static_cast<float>(YAnchor) * 0.5f, own.z});
    engine::Vector3 at{p.x + Anchor.x, p.y + Anchor.y, own.z};
    if (PixelCorrect) {
        engine::Vector3 screen = ViewportCamera->WorldToScreenPoint(at);
        screen.x = std::floor(screen.x);
        screen.y = std::floor(screen.y);
        at = ViewportCamera->ScreenToWorldPoint(screen);
    }
    t->SetPosition(at);
}

void ViewportAnchor::UpdateAnchor() {
    if (!ViewportCamera) return;
    const engine::Vector3 own = transform()->position();
    const engine::Vector3 p = ViewportCamera->ViewportToWorldPoint(
        {static_cast<float>(XAnchor) * 0.5f, static_cast<float>(YAnchor) * 0.5f, 0.0f});
    Anchor = {own.x - p.x, own.y - p.y};
}

void ViewportAnchor3D::Start() {
    if (!ViewportCamera) ViewportCamera = engine::Camera::main();
    CorrectPosition();
}

void ViewportAnchor3D::LateUpdate() {
    if (!ViewportCamera) return;
    const float aspect = ViewportCamera->aspect();
    if (aspect != _lastAspect) CorrectPosition();
}

void ViewportAnchor3D::CorrectPosition() {
    if (!ViewportCamera) return;
    _lastAspect = ViewportCamera->aspect();
    const engine::Vector3 w = ViewportCamera->ViewportToWorldPoint(
        {static_cast<float>(XAnchor) * 0.5f, static_cast<float>(YAnchor) * 0.5f, dist});
    auto t = transform();
    t->SetPosition(w + t->right() * Anchor.x + ViewportCamera->transform()->up() * Anchor.y);
}

void ViewportAnchor3D::UpdateAnchor() {
    if (!ViewportCamera) return;
    auto t = transform();
    dist = ZOffset + (t->position().z - ViewportCamera->transform()->position().z);
    const engine::Vector3 w = ViewportCamera->ViewportToWorldPoint(
        {static_cast<float>(XAnchor) * 0.5f, static_cast<float>(YAnchor) * 0.5f, dist});
    Anchor = {t->position().x - w.x, t->position().y - w.y};
}

} // namespace Maroki
