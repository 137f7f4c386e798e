// The shape machine's control panel (see the header).
#include "games/sushi/tools/shaping/ShapeMachineControlPanel.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace Maroki {

namespace {
// Turns a finger on one of the panel's controls into a rotation of vibrationGroup away from its
// rest rotation. Setup must run first, since it captures that rest rotation and the plane that
// touches are projected onto. Tick then goes through holding, finishing the press and fading back,
// with two timers that are negative while not running. Lean sets the rotation and stores the angle
// that the release fade later scales down.
float PanelSignOf(float v) { return v < 0.0f ? -1.0f : 1.0f; }
float PanelFinite(float v) { return std::isfinite(v) ? v : 0.0f; }
} // namespace

void ShapeMachineControlPanel::Setup() {
    ShapeToolGUI::Setup();
    if (vibrationGroup) {
        _planePoint = vibrationGroup->position();
        const engine::Vector3 forward = vibrationGroup->forward();
        // A group without a usable forward gets a zero normal, so TouchToPosition takes its
        // parallel branch and returns the ray's origin.
        _planeNormal = glm::length(forward) > 1.0e-6f ? glm::normalize(forward) : engine::Vector3(0.0f);
        _vibrationStartRot = vibrationGroup->localRotation();
        _vibrationStartPos = vibrationGroup->localPosition();
    }
    _pressPanelAnimationDuration = pressCurve.Duration();
    _releasePanelAnimationDuration = releaseCurve.Duration();
}

engine::Vector3 ShapeMachineControlPanel::TouchToPosition(const STTouch& touch) const {
    const engine::Ray ray = touch.ToRay();
    const float along = glm::dot(ray.direction, _planeNormal);
    if (std::abs(along) < 1.0e-6f) return ray.origin;
    // With the plane through the origin and normal (0, 0, 1), a ray from (0, 0, -4) along (0.6, 0,
    // 0.8) gives 4 / 0.8 = 5 and lands on (3, 0, 0).
    return ray.origin + ray.direction * (glm::dot(_planePoint - ray.origin, _planeNormal) / along);
}

void ShapeMachineControlPanel::Lean(float degrees) {
    _touchPanelAngle = PanelFinite(degrees);
    if (vibrationGroup)
        vibrationGroup->SetLocalRotation(_vibrationStartRot *
                                         engine::Quat::AngleAxis(_touchPanelAngle, engine::Vec3::forward));
}

float ShapeMachineControlPanel::leanDegrees() const {
    if (!vibrationGroup) return 0.0f;
    // Taking off the rest rotation leaves only the lean. It is read from the transform, not from
    // _touchPanelAngle, so it follows the release fade too.
    const engine::Quaternion q = glm::inverse(_vibrationStartRot) * vibrationGroup->localRotation();
    const engine::Vector3 right = q * engine::Vec3::right;
    return glm::degrees(std::atan2(right.y, right.x));
}

void ShapeMachineControlPanel::Tick() {
    ShapeToolGUI::Tick();
    const float dt = FrameTimes::Current().deltaTime;
    riceButton.Tick(dt);
    if (!_atStation || !vibrationGroup) return;
    if (!_touchedPanel) {
        // A control taken by a finger: the panel starts leaning towards it (the last one wins).
        for (const auto& control : panelControls) {
            if (!control || !control->touch) continue;
            _touchedPanel = control.get();
            _pressPanelAnimationTime = 0.0f;
            _releasePanelAnimationTime = -1.0f;
            _touchPanelStartPosition = TouchToPosition(*control->touch);
            const float d =
                glm::dot(vibrationGroup->position() - control->transform()->position(), vibrationGroup->right());
            // A control 0.3 to the right of the middle gives d = -0.3, so the strength is minus
            // the curve's value at 0.3.
            _pressPanelRotationStrength = PanelSignOf(d) * distanceToRotationCurve.Evaluate(std::abs(d));
        }
        if (_touchedPanel) return;
    }
    if (_touchedPanel && _touchedPanel->touch) {
        float z = 0.0f;
        if (_pressPanelAnimationTime >= 0.0f) {
            // Keeps counting past the duration while the finger stays, which is how letting go can
            // tell that the press has played out.
            _pressPanelAnimationTime += dt;
            z = pressCurve.Evaluate(_pressPanelAnimationTime).z * _pressPanelRotationStrength;
        }
        const float x = PanelFinite(
            glm::dot(TouchToPosition(*_touchedPanel->touch) - _touchPanelStartPosition, vibrationGroup->right()));
        Lean(z - PanelSignOf(x) * touchOffsetToRotationCurve.Evaluate(std::abs(x)));
        return;
    }
    if (_touchedPanel) {
        // Let go: the lean fades back; a press that has played out ends here.
        _touchedPanel = nullptr;
        // Armed here, but the release waits for as long as the press block below returns early.
        _releasePanelAnimationTime = 0.0f;
        if (_pressPanelAnimationTime > _pressPanelAnimationDuration) _pressPanelAnimationTime = -1.0f;
    }
    if (_pressPanelAnimationTime >= 0.0f) {
        // A 0.6 s press let go at 0.3 s plays its remaining 0.3 s in 0.1 s.
        _pressPanelAnimationTime += 3.0f * dt;
        Lean(pressCurve.Evaluate(_pressPanelAnimationTime).z * _pressPanelRotationStrength);
        if (_pressPanelAnimationTime > _pressPanelAnimationDuration) _pressPanelAnimationTime = -1.0f;
        return;
    }
    if (_releasePanelAnimationTime >= 0.0f) {
        _releasePanelAnimationTime += dt;
        const float share = releaseCurve.Evaluate(_releasePanelAnimationTime).z;
        // Set directly, because Lean would overwrite _touchPanelAngle and the next share would
        // scale an angle already scaled.
        vibrationGroup->SetLocalRotation(
            _vibrationStartRot * engine::Quat::AngleAxis(PanelFinite(_touchPanelAngle * share), engine::Vec3::forward));
        if (_releasePanelAnimationTime > _releasePanelAnimationDuration) {
            _releasePanelAnimationTime = -1.0f;
            vibrationGroup->SetLocalRotation(_vibrationStartRot);
        }
    }
}

} // namespace Maroki
