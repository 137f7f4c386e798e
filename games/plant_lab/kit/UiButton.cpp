// The interface button's set-up, clips, sounds and hit test (see the header).
#include "games/plant_lab/kit/UiButton.h"

#include "games/plant_lab/base/Statics.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Gruvio {

namespace {

struct ButtonHooks {
    UiButton::GuiCameraSource guiCamera;
    UiButton::PlayEffect playEffect;
};

ButtonHooks& ButtonHooksNow() {
    static ButtonHooks hooks;
    return hooks;
}

const bool kButtonHooksReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "interface buttons: their hooks", [] { ButtonHooksNow() = {}; });

} // namespace

void UiButton::SetGuiCameraSource(GuiCameraSource source) { ButtonHooksNow().guiCamera = std::move(source); }
void UiButton::SetPlayEffect(PlayEffect play) { ButtonHooksNow().playEffect = std::move(play); }

void UiButton::Setup() {
    _gameObject = gameObject();
    if (!_collider) _collider = GetComponent<engine::Collider>();
    _animation = GetComponent<engine::Animation>();
    if (!_animation) _animation = GetComponentInChildren<engine::Animation>(true);
    _renderer = GetComponent<engine::Renderer>();
    if (!_renderer) _renderer = GetComponentInChildren<engine::Renderer>(true);
    auto self = transform();
    _graphicsTransform = self->childCount() > 0 ? self->GetChild(0) : self;
    if (ButtonHooksNow().guiCamera) {
        if (auto cam = ButtonHooksNow().guiCamera()) _guiCamera = cam;
    }
    _xScreenPan = 0.0f;
    const float width = static_cast<float>(engine::Screen::width());
    if (_guiCamera && width > 0.0f) {
        const float x = _guiCamera->WorldToScreenPoint(self->position()).x;
        _xScreenPan = (x / width - 0.5f) * 0.8f;
    }
    if (hideOnStart) _gameObject->SetActive(false);
    SetColliderEnabled(!hideOnStart);
}

void UiButton::SetColliderEnabled(bool on) {
    if (_collider) _collider->SetEnabled(on);
}

void UiButton::PlayAnimation(const std::string& name, bool crossFade) {
    if (!_animation || !_animation->HasClip(name)) return;
    if (_animation->IsPlaying(_releaseAnimation) || _animation->IsPlaying(_disappearAnimation)) return;
    if (crossFade) _animation->CrossFade(name, _fadeLength);
    else _animation->Play(name);
}

void UiButton::PlaySound(const engine::Ref<SAEffect>& sound, float pan) const {
    if (sound && ButtonHooksNow().playEffect) ButtonHooksNow().playEffect(sound, pan, -1.0f, -1.0f);
}

void UiButton::Press(bool playAnimation) {
    isPressed = true;
    onButton = true;
    if (playAnimation) PlayAnimation(_pressAnimation, true);
}

void UiButton::Release(bool playAnimation) {
    isPressed = false;
    onButton = false;
    PlaySound(pressSound, 0.0f);
    if (playAnimation) PlayAnimation(_releaseAnimation, true);
    ReleaseTouch();
}

void UiButton::ReleaseOutside(bool playAnimation) {
    isPressed = false;
    onButton = false;
    if (playAnimation) PlayAnimation(_releaseOutsideAnimation, true);
    ReleaseTouch();
}

bool UiButton::IsEnabled() const { return _collider && _collider->enabled(); }

bool UiButton::RaycastTouch(const STTouchRef& t, const engine::Camera* camera) {
    return InterestedInTouch(t, false, camera);
}

bool UiButton::InterestedInTouch(const STTouchRef& t, bool ignoreIfHasOne, const engine::Camera* camera) {
    if (ignoreIfHasOne && touch) return false;
    if (!_collider || !t) return false;
    if (!camera) camera = _guiCamera.get();
    if (!camera) return false;
    engine::RaycastHit hit;
    return _collider->Raycast(t->ToRay(camera), hit, kRayLength);
}

bool UiButton::Compare(const engine::Collider* other) const { return other && other == _collider.get(); }

void UiButton::DoHint() {
    if (!IsEnabled()) return;
    if (_animation && _animation->IsPlaying(_hintAnimation)) return;
    PlayAnimation(_hintAnimation, false);
    PlaySound(hintSound, _xScreenPan);
}

void UiButton::Hide() {
    if (_gameObject) _gameObject->SetActive(false);
    SetColliderEnabled(false);
}

void UiButton::Appear() {
    SetColliderEnabled(true);
    if (_gameObject) _gameObject->SetActive(true);
    PlayAnimation(_appearAnimation, false);
    PlaySound(appearSound, _xScreenPan);
}

void UiButton::Disappear() {
    SetColliderEnabled(false);
    PlayAnimation(_disappearAnimation, true);
}

void UiButton::OnIn() {
    onButton = true;
    PlaySound(inSound, _xScreenPan);
    PlayAnimation(_pressAnimation, true);
}

void UiButton::OnOut() {
    onButton = false;
    PlaySound(outSound, _xScreenPan);
    PlayAnimation(_releaseOutsideAnimation, true);
}

void UiButton::UpdateOnButton(bool on) {
    if (!onButton && on) OnIn();
    else if (onButton && !on) OnOut();
}

} // namespace Gruvio
