// The loader's fade and its one scene load; the turning objects.
#include "games/sushi/scenes/Loader.h"

#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/scenes/ShellBridge.h"
#include "games/sushi/stations/FadeQuad.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

#include <algorithm>

namespace Maroki {

namespace {
// Multiplies channel by channel, so white leaves the other colour as it is and opaque black
// darkens it to black with its alpha kept.
engine::Color Tint(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
} // namespace

void LoaderController::Awake() {
    _color = FadeQuad::lastFadeColor;
    Apply();
}

// Tints from the untouched base colours each time, so repeated calls during the fade don't
// compound. A camera or material that isn't set is skipped.
void LoaderController::Apply() {
    if (mainCamera) mainCamera->SetBackgroundColor(_color);
    if (bodyMaterial) bodyMaterial->SetColor(Tint(bodyBase, _color));
    if (eyesMaterial) eyesMaterial->SetColor(Tint(eyesBase, _color));
}

void LoaderController::Start() {
    _state = State::FadingIn;
    _timeInState = 0.0f;
}

void LoaderController::Update() {
    const State before = _state;
    if (_state == State::FadingIn) {
        // Zero time in the state marks its first update, which sets up the fade from whatever
        // colour is showing.
        if (_timeInState == 0.0f) {
            _from = _color;
            _to = {0.0f, 0.0f, 0.0f, 1.0f};
            _duration = fadeInCurve.length();
            _fadingTime = 0.0f;
        }
        // The fade block below ends by making _fadingTime negative, so this switch comes one
        // update after full black is applied, and the load one update later still.
        if (_fadingTime < 0.0f) _state = State::Loading;
    } else if (_state == State::Loading && _timeInState == 0.0f) {
        if (ShellBridge::HasLeft()) {
            engine::Debug::Log("[LoaderController] The game was left: the loader brings nothing in");
        } else {
            ++loadsAsked;
            SwitchGameScene(*gameObject(), nextScene);
        }
    }
    // A change of state restarts the clock at zero, which lets the next update run the new state's
    // entry step.
    _timeInState = _state != before ? 0.0f : _timeInState + engine::Time::deltaTime();
    if (_fadingTime >= 0.0f) {
        _fadingTime += engine::Time::deltaTime();
        const float k = std::clamp(fadeInCurve.Evaluate(_fadingTime), 0.0f, 1.0f);
        // With the default curve, 0.3 of 0.6 seconds gives k = 0.5, so white has become mid grey.
        _color = {_from.r + (_to.r - _from.r) * k, _from.g + (_to.g - _from.g) * k, _from.b + (_to.b - _from.b) * k,
                  _from.a + (_to.a - _from.a) * k};
        if (_fadingTime > _duration) {
            _color = _to;
            _fadingTime = -1.0f;
        }
        Apply();
    }
}

} // namespace Maroki
