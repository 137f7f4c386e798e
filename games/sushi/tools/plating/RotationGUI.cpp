// The rotation guide (see the header).
#include "games/sushi/tools/plating/RotationGUI.h"

#include "games/sushi/kit/CircularMesh.h"
#include "games/sushi/tools/plating/LineGUI.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace Maroki {

using engine::Vector3;

namespace {

// Drives two sets of shapes, a round button and a guide made of a disc, a ring and a line, through
// the same None, Appear and Disappear states. Calls from outside set a state, its timers and the
// food and finger positions; Tick then moves the timers on by the frame time, looks the size up in
// a curve and writes scales, positions and opacity. Each set has an appear and a disappear timer
// running against each other, so a change of direction carries on from the stage reached. Init has
// to come first, as it reads the rest sizes and makes the line.
constexpr float kLineWidthAtFinger = 0.08f;

Vector3 LocalScaleOf(const engine::Ref<CircularMesh>& mesh) {
    return mesh ? mesh->transform()->localScale() : Vector3(1.0f);
}

void SetScale(const engine::Ref<CircularMesh>& mesh, const Vector3& scale) {
    if (mesh) mesh->transform()->SetLocalScale(scale);
}

} // namespace

const char* ToString(RotationGUI::RotationGuiState state) {
    switch (state) {
    case RotationGUI::RotationGuiState::None: return "None";
    case RotationGUI::RotationGuiState::Appear: return "Appear";
    case RotationGUI::RotationGuiState::Disappear: return "Disappear";
    }
    return "?";
}

RotationGUI::RotationGUI() = default;

// Copies the settings and references but none of the running state. The line is held by a
// unique_ptr and cannot be shared, so a copy has none until its own Init makes it.
RotationGUI::RotationGUI(const RotationGUI& o)
    : MasterBehaviour(o), rotationButtonMesh(o.rotationButtonMesh), backMesh(o.backMesh),
      touchPositionDiscMesh(o.touchPositionDiscMesh), rotationButtonArrowRenderer(o.rotationButtonArrowRenderer),
      appearCurve(o.appearCurve), disappearCurve(o.disappearCurve),
      rotationButtonChangePosCurve(o.rotationButtonChangePosCurve), appearTime(o.appearTime),
      disappearTime(o.disappearTime), lineAppearTime(o.lineAppearTime), playSound(o.playSound) {}

// Defined here rather than in the header, where LineGUI is only declared: the unique_ptr needs the
// full type to delete it.
RotationGUI::~RotationGUI() = default;

void RotationGUI::SetRenderer(const engine::Ref<CircularMesh>& mesh, bool on) {
    if (!mesh) return;
    // The renderer found is kept on the mesh. Tick reads backMesh->ccMeshRenderer directly and
    // relies on this lookup having been done.
    if (!mesh->ccMeshRenderer) mesh->ccMeshRenderer = mesh->gameObject()->GetComponent<engine::MeshRenderer>();
    if (mesh->ccMeshRenderer) mesh->ccMeshRenderer->SetEnabled(on);
}

void RotationGUI::Init() {
    MasterBehaviour::Init();
    _mainCam = engine::Camera::main();
    // The rest scales are read before AppearRotationButton or Tick shrink anything. Read later,
    // they would record a half-grown or zero size, and every later scale is a multiple of them.
    _endScaleFoodGui = transform()->localScale();
    _endScaleTouchGui = LocalScaleOf(touchPositionDiscMesh);
    _endScaleRotationButtonGui = LocalScaleOf(rotationButtonMesh);
    engine::Ref<engine::Material> lineMaterial;
    if (touchPositionDiscMesh) lineMaterial = touchPositionDiscMesh->material;
    _touchPositionLine = std::make_unique<LineGUI>(lineMaterial, nullptr);
    // A curve without keys gives a duration of 0, which Tick takes as a pop that is over at once.
    _rotationButtonChangePosDuration =
        rotationButtonChangePosCurve.keyCount() ? rotationButtonChangePosCurve.length() : 0.0f;
    Disable();
    DisableRotationButton();
}

void RotationGUI::Unsetup() {
    _touchPositionLine.reset();
    MasterBehaviour::Unsetup();
}

void RotationGUI::Disable() {
    _guiState = RotationGuiState::None;
    SetRenderer(touchPositionDiscMesh, false);
    SetRenderer(backMesh, false);
    if (_touchPositionLine) _touchPositionLine->EnableRenderer(false, false);
    _enabled = false;
    _appearT = _disappearT = 0.0f;
    // -1 means no pop is running; 0 to 1 is the way through one.
    _rotationButtonChangePosT = -1.0f;
}

void RotationGUI::DisableRotationButton() {
    _guiRotationButtonState = RotationGuiState::None;
    SetRenderer(rotationButtonMesh, false);
    if (rotationButtonArrowRenderer) rotationButtonArrowRenderer->SetEnabled(false);
    _rotationButtonEnabled = false;
    _appearRotationButtonT = -1.0f;
    _disappearRotationButtonT = 0.0f;
}

void RotationGUI::AppearRotationButton() {
    _guiRotationButtonState = RotationGuiState::Appear;
    // A button still on screen, perhaps shrinking, only changes state and grows on from its
    // present stage, without a new wait or a jump to zero size.
    if (_rotationButtonEnabled) return;
    SetRenderer(rotationButtonMesh, true);
    if (rotationButtonArrowRenderer) rotationButtonArrowRenderer->SetEnabled(true);
    _rotationButtonEnabled = true;
    // A wait of one appearTime before it grows.
    _appearRotationButtonT = -1.0f;
    _disappearRotationButtonT = 0.0f;
    SetScale(rotationButtonMesh, Vector3(0.0f));
}

void RotationGUI::DisappearRotationButton() {
    _guiRotationButtonState = RotationGuiState::Disappear;
    // The shrink starts where the growth stands.
    _disappearRotationButtonT = 1.0f - _appearRotationButtonT;
}

void RotationGUI::Appear() {
    _guiState = RotationGuiState::Appear;
    // The renderers, timers and sound are set only when the guide was off. Called again while it
    // shows or fades, it just turns the state back to Appear.
    if (!_enabled) {
        SetRenderer(touchPositionDiscMesh, true);
        SetRenderer(backMesh, true);
        if (_touchPositionLine) _touchPositionLine->EnableRenderer(true, true);
        _appearT = _disappearT = 0.0f;
        _enabled = true;
        if (playSound) playSound(Sound::Appear, _foodPos);
    }
    DisappearRotationButton();
}

void RotationGUI::Disappear(bool appearRotationButton) {
    // The sound plays only on the way out of Appear, so repeated calls stay silent.
    if (_guiState == RotationGuiState::Appear && playSound) playSound(Sound::Disappear, _foodPos);
    _guiState = RotationGuiState::Disappear;
    _disappearT = 1.0f - _appearT;
    if (appearRotationButton) AppearRotationButton();
}

void RotationGUI::SetFoodPosition(const Vector3& position) {
    _foodPos = position;
    const engine::Camera* camera = _mainCam ? _mainCam.get() : engine::Camera::main().get();
    // With no camera the food counts as mid-screen, which puts the button to its right and above.
    const Vector3 v = camera ? camera->WorldToViewportPoint(position) : Vector3(0.5f, 0.5f, 0.0f);
    // On the side of the food the food stands on the screen, and below it near the top. The
    // offset is taken along the camera's own axes, so it means the same on screen however the
    // camera is turned.
    const float sideways = v.x < 0.4f ? -0.3f : 0.3f;
    const float upwards = v.y > 0.78f ? -0.3f : 0.3f;
    const Vector3 right = camera ? camera->transform()->right() : engine::Vec3::right;
    const Vector3 up = camera ? camera->transform()->up() : engine::Vec3::up;
    const Vector3 offset = right * sideways + up * upwards;
    // A changed offset starts the pop. A food going from 0.45 to 0.35 across the screen flips the
    // sideways part from 0.3 to -0.3, far over the threshold; the small tolerance keeps rounding
    // in the camera's axes from setting it off.
    if (glm::distance(offset, _rotationButtonTargetLocalPos) > 1.0e-4f) _rotationButtonChangePosT = 0.0f;
    _rotationButtonTargetLocalPos = offset;
    if (rotationButtonMesh) rotationButtonMesh->transform()->SetPosition(position + offset);
}

void RotationGUI::SetTouchPosition(const GamesKit::Zuduze::STTouch& touch) {
    _touchPos = touch.ScreenPositionAtDepth(kTouchDepth);
}

void RotationGUI::Tick() {
    MasterBehaviour::Tick();
    const float dt = FrameTimes::Current().deltaTime;

    // The rotation button.
    float k = 0.0f;
    switch (_guiRotationButtonState) {
    case RotationGuiState::Appear: {
        // Starting from -1, the timer needs one appearTime to reach 0 and another to reach 1. With
        // 0.5 seconds the button is fully grown after one second.
        _appearRotationButtonT = std::min(1.0f, _appearRotationButtonT + dt / appearTime);
        _disappearRotationButtonT = std::max(0.0f, _disappearRotationButtonT - dt / disappearTime);
        float pop = 0.0f;
        if (_rotationButtonChangePosT >= 0.0f) {
            _rotationButtonChangePosT = _rotationButtonChangePosDuration > 0.0f
                                            ? _rotationButtonChangePosT + dt / _rotationButtonChangePosDuration
                                            : 2.0f;
            if (_rotationButtonChangePosT > 1.0f) _rotationButtonChangePosT = -1.0f;
            else pop = rotationButtonChangePosCurve.Evaluate(_rotationButtonChangePosT);
        }
        k = _appearRotationButtonT > 0.0f ? appearCurve.Evaluate(_appearRotationButtonT) + pop : 0.0f;
        break;
    }
    case RotationGuiState::Disappear:
        _disappearRotationButtonT += dt / disappearTime;
        _appearRotationButtonT = std::max(0.0f, _appearRotationButtonT - dt / disappearTime);
        k = _disappearRotationButtonT > 0.0f ? disappearCurve.Evaluate(_disappearRotationButtonT) : 0.0f;
        if (_disappearRotationButtonT > 1.0f) {
            _disappearRotationButtonT = 1.0f;
            DisableRotationButton();
        }
        break;
    case RotationGuiState::None:
        if (_rotationButtonEnabled) DisableRotationButton();
        break;
    }
    // When the shrink has just ended, the button is already switched off here and its scale is
    // left alone.
    if (_rotationButtonEnabled) SetScale(rotationButtonMesh, _endScaleRotationButtonGui * k);

    // The guide.
    float c = 0.0f;
    switch (_guiState) {
    case RotationGuiState::None:
        if (_enabled) Disable();
        // With the guide off, nothing below runs, so the transforms keep their last values.
        return;
    case RotationGuiState::Appear:
        _appearT = std::clamp(_appearT + dt / appearTime, 0.0f, 1.0f);
        _lineLerpT = std::clamp(_lineLerpT + dt / lineAppearTime, 0.0f, 1.0f);
        _disappearT = std::max(0.0f, _disappearT - dt / disappearTime);
        c = _appearT > 0.0f ? appearCurve.Evaluate(_appearT) : 0.0f;
        break;
    case RotationGuiState::Disappear:
        _disappearT += dt / disappearTime;
        // Falls at the rate the disappear timer rises, so that an Appear halfway through the fade
        // grows on from there.
        _appearT = std::max(0.0f, _appearT - dt / disappearTime);
        _lineLerpT = std::max(0.0f, _lineLerpT - dt / lineAppearTime);
        c = _disappearT > 0.0f ? disappearCurve.Evaluate(_disappearT) : 0.0f;
        if (_disappearT > 1.0f) {
            _disappearT = 1.0f;
            Disable();
        }
        break;
    }
    // The line grows from the finger toward the food.
    const Vector3 guide = transform()->position();
    // With the finger at x = 0, the guide at x = 2 and _lineLerpT at 0.25, the line ends at x =
    // 0.5.
    _touchLineLerpEndPos = _touchPos + (guide - _touchPos) * std::clamp(_lineLerpT, 0.0f, 1.0f);
    if (touchPositionDiscMesh) {
        touchPositionDiscMesh->transform()->SetLocalScale(_endScaleTouchGui * c);
        touchPositionDiscMesh->transform()->SetPosition(_touchPos);
    }
    if (_touchPositionLine)
        _touchPositionLine->UpdateLine(_touchPos, _touchLineLerpEndPos, _lineLerpT * kLineWidthAtFinger, 0.0f, 0.0f);
    // The opacity follows the plain timer, not the curve, so it stays within 0 to 1 even where the
    // curve overshoots.
    if (backMesh && backMesh->ccMeshRenderer)
        if (auto material = backMesh->ccMeshRenderer->material()) material->SetFloat("_Alpha", _appearT);
    transform()->SetPosition(_foodPos);
}

} // namespace Maroki
