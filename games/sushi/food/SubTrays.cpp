// The tray's sub-trays, flap and throw-into-tray button (see the header).
#include "games/sushi/food/SubTrays.h"

#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/kit/TouchLibrary.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Maroki {

using engine::Vector3;

namespace {
// Animates the tray's rows, its flap and its round button with timers that count up from 0 and go
// back to -1 at rest. The switching calls record a start, a target and a curve, and Tick then
// moves, turns, scales or colours the objects, so a change shows on the next tick. Setup has to
// run first, because Tick works from the rest height, rotation and scale it reads there. Curves
// are kept by pointer and must outlive the animation. A curve's length is its last key's time, and
// a curve with no keys lasts 0 s and lands at once.
float SubTrayCurveLength(const engine::AnimationCurve& curve) {
    return curve.keys().empty() ? 0.0f : curve.keys().back().time;
}
} // namespace

// [SECTION] Sub-trays -------------------------------------------------------------------------------------

void SubTray::Setup() {
    _trayManager = dynamic_cast<TrayManager*>(master);
    // The rest height is read once, and Tick places the row at this height plus the offset, so
    // repeated moves don't add up.
    _originalY = itemsGroup ? itemsGroup->localPosition().y : 0.0f;
    _offset = _isShowing ? 0.0f : -hideDrop;
}

void SubTray::Show(bool animate) {
    _isShowing = true;
    Animate(showCurve, 0.0f, animate);
}

void SubTray::Hide(bool animate) {
    _isShowing = false;
    Animate(hideCurve, -hideDrop, animate);
}

void SubTray::Animate(const engine::AnimationCurve& curve, float target, bool animate) {
    _curve = &curve;
    _duration = SubTrayCurveLength(curve);
    // Without animation the timer starts at the curve's end, so the next Tick passes it and lands
    // on the target.
    _time = animate ? 0.0f : _duration;
    // A second switch midway starts from where the row is now.
    _start = _offset;
    _end = target;
    // The row has to be on before it moves, as an earlier hide may have switched it off.
    if (itemsGroup) itemsGroup->gameObject()->SetActive(true);
}

void SubTray::Tick() {
    if (_time >= 0.0f) {
        _time += FrameTimes::Current().clampedDeltaTime;
        const float v = (_curve && _duration > 0.0f) ? _curve->Evaluate(std::min(_time, _duration)) : 1.0f;
        // The curve gives the share of the way covered: from 0 to -2, a value of 0.5 puts the row
        // at -1.
        _offset = _start + v * (_end - _start);
        if (_time >= _duration) {
            _time = -1.0f;
            _offset = _end;
            // A hidden row is switched off once it is down.
            if (!_isShowing && itemsGroup) itemsGroup->gameObject()->SetActive(false);
        }
    }
    if (itemsGroup) {
        Vector3 p = itemsGroup->localPosition();
        p.y = _originalY + _offset;
        itemsGroup->SetLocalPosition(p);
    }
}

// [SECTION] Flap ------------------------------------------------------------------------------------------

void TrayFlap::Setup() {
    _trayManager = dynamic_cast<TrayManager*>(master);
    if (hidePivot) _hideOriginalRotation = hidePivot->localRotation();
    if (foodIndicator) _selectedScale = foodIndicator->localScale();
    // The rotation just read counts as the open one. If the tray is closed, the first Tick sees a
    // change and starts the fold.
    _isTrayOpen = true;
    UpdateFlapTransforms();
}

bool TrayFlap::Contains(const engine::Ray& ray) const {
    if (!hidePivot || !hidePivot->gameObject()->activeInHierarchy()) return false;
    const Vector3 c = hidePivot->position();
    // The box gets twice the radius along each axis, 0.36 with the default 0.18.
    return engine::Bounds(c, {2.0f * touchRadius, 2.0f * touchRadius, 2.0f * touchRadius}).IntersectRay(ray);
}

void TrayFlap::Toggle() {
    _isShowing = !_isShowing;
    if (onToggleSound) onToggleSound();
    UpdateFlapTransforms();
}

void TrayFlap::UpdateFlapTransforms() {
    // The chosen row's look stands out in front, the other shrinks behind it.
    if (foodIndicator) foodIndicator->SetLocalScale(_selectedScale * (_isShowing ? 1.0f : 0.6f));
    if (condimentsIndicator) condimentsIndicator->SetLocalScale(_selectedScale * (_isShowing ? 0.6f : 1.0f));
}

void TrayFlap::Tick() {
    if (!hidePivot) return;
    const bool open = _trayManager && _trayManager->isOpen;
    // Only a change of the tray's state starts a fold. It sets out from the present rotation, so
    // turning back midway doesn't jump, though it takes the full 0.2 s again.
    if (open != _isTrayOpen) {
        _isTrayOpen = open;
        _hideTime = 0.0f;
        _hideStart = hidePivot->localRotation();
        _hideTarget =
            open ? _hideOriginalRotation : _hideOriginalRotation * engine::Quat::Euler(kFoldDegrees, 0.0f, 0.0f);
    }
    if (_hideTime >= 0.0f) {
        _hideTime += FrameTimes::Current().clampedDeltaTime;
        const float t = std::clamp(_hideTime / kFoldDuration, 0.0f, 1.0f);
        hidePivot->SetLocalRotation(glm::slerp(_hideStart, _hideTarget, t));
        if (_hideTime >= kFoldDuration) _hideTime = -1.0f;
    }
}

// [SECTION] Throw-into-tray button --------------------------------------------------------------------------

void ThrowIntoTrayButton::Setup() {
    MasterBehaviour::Setup();
    // Read before the first Tick, which scales a button that isn't shown down to zero.
    _shownScale = trans()->localScale();
    // One copy of the first look's material, shared by all of them, takes the blended colour.
    if (!_trayMaterial && !trayRenderer.empty() && trayRenderer.front() && trayRenderer.front()->sharedMaterial())
        _trayMaterial = engine::MakeRef<engine::Material>(*trayRenderer.front()->sharedMaterial());
    for (auto& renderer : trayRenderer)
        if (renderer && _trayMaterial) renderer->SetSharedMaterial(_trayMaterial);
    _color = toTrayColor;
    if (_trayMaterial) _trayMaterial->SetColor("_Color", _color);
    if (auto touch = DedozaZazad::Instance()) {
        touch->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &ThrowIntoTrayButton::OnTouch),
                                STTouchPriority::FOOD);
        _subscribed = true;
    }
}

void ThrowIntoTrayButton::Unsetup() {
    // The delegate is rebuilt from the same object and method, so that it matches the one added in
    // Setup.
    if (_subscribed)
        if (auto touch = DedozaZazad::Instance())
            touch->RemoveTouchDelegate(DedozaZazad::OnTouchDelegate(this, &ThrowIntoTrayButton::OnTouch));
    _subscribed = false;
    _touch.reset();
    tray = nullptr;
    onPress = nullptr;
    buttonAnimation = nullptr;
    trayRenderer.clear();
    MasterBehaviour::Unsetup();
}

void ThrowIntoTrayButton::SetTray() {
    _trashMode = false;
    if (buttonAnimation) buttonAnimation->CrossFade("toTray", 0.1f);
    SetCurve(toTrayColor, toTrayColorCurve);
}

void ThrowIntoTrayButton::SetTrashCan() {
    _trashMode = true;
    if (buttonAnimation) buttonAnimation->CrossFade("toTrash", 0.1f);
    SetCurve(toTrashColor, toTrashColorCurve);
}

void ThrowIntoTrayButton::SetCurve(engine::Color targetColor, const engine::AnimationCurve& curve) {
    _startColor = _color;
    _targetColor = targetColor;
    _curve = &curve;
    _time = 0.0f;
    _duration = SubTrayCurveLength(curve);
}

void ThrowIntoTrayButton::Show(bool animate) {
    // Calling this again with animation while the button is already shown changes nothing, so the
    // growth doesn't restart.
    const bool was = _visible;
    _visible = true;
    if (!was || !animate) _sizeTime = animate ? 0.0f : showCurve.length();
}

void ThrowIntoTrayButton::Hide(bool animate) {
    const bool was = _visible;
    _visible = false;
    // Letting go of the held touch means that its later release can't press a hidden button.
    _touch.reset();
    if (was || !animate) _sizeTime = animate ? 0.0f : hideCurve.length();
}

bool ThrowIntoTrayButton::Contains(const engine::Ray& ray) const {
    const Vector3 c = trans()->position();
    const float r = touchRadius;
    return engine::Bounds(c, {2.0f * r, 2.0f * r, 2.0f * r}).IntersectRay(ray);
}

// Works in two stages: a press on the button is claimed and held, and a later call judges its end.
// A tap counts if it was released, stayed within the movement threshold, and ended on a button
// that is still shown.
void ThrowIntoTrayButton::OnTouch(const GamesKit::Zuduze::STTouchList& touches) {
    using GamesKit::Zuduze::STTouchState;
    if (_touch) {
        if (!_touch->Ended()) return;
        auto touch = _touch;
        // Cleared before onPress runs, so the callback finds no touch still held.
        _touch.reset();
        if (touch->State == STTouchState::Release && !touch->IsOutsideTapMovementThreshold() &&
            Contains(touch->ToRay()) && IsShown() && onPress)
            onPress(touch->Position.x);
        return;
    }
    if (!IsShown()) return;
    for (const auto& touch : touches) {
        if (!touch || touch->Used || touch->State != STTouchState::Press) continue;
        if (Contains(touch->ToRay())) {
            _touch = touch;
            touch->Used = true;
            return;
        }
    }
}

void ThrowIntoTrayButton::Tick() {
    if (_time >= 0.0f) {
        _time += FrameTimes::Current().clampedDeltaTime;
        const float v = (_curve && _duration > 0.0f) ? std::clamp(_curve->Evaluate(_time), 0.0f, 1.0f) : 1.0f;
        _color = _startColor * (1.0f - v) + _targetColor * v;
        if (_trayMaterial) _trayMaterial->SetColor("_Color", _color);
        if (_time >= _duration) _time = -1.0f;
    }
    // The resting size applies unless a curve is still running, so the end is exactly 1 or 0
    // whatever the curve's last value.
    _size = _visible ? 1.0f : 0.0f;
    if (_sizeTime >= 0.0f) {
        const auto& curve = _visible ? showCurve : hideCurve;
        _sizeTime += FrameTimes::Current().clampedDeltaTime;
        if (_sizeTime >= curve.length()) _sizeTime = -1.0f;
        else _size = std::max(0.0f, curve.Evaluate(_sizeTime));
    }
    trans()->SetLocalScale(_shownScale * _size);
    const bool seen = _size > 1e-3f;
    // The children are switched, not the button's own object. This is done on each tick, so a
    // child's active state set elsewhere doesn't last.
    for (int i = 0; i < trans()->childCount(); ++i) trans()->GetChild(i)->gameObject()->SetActive(seen);
}

} // namespace Maroki
