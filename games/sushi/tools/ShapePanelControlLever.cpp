// A panel's lever (see the header).
#include "games/sushi/tools/ShapePanelControlLever.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

// Keeps a lever's level in 0..1 in step with the finger and the shape machine, and shows it
// through a sprung pivot and an optional dial. Touches change the level, UpdateLevel replaces it
// with the machine's value while the lever is free, and Tick springs the shown position toward it.
// Setup must come first, since it stores the rest pose and decides whether the lever sets a
// property or performs an action. This function holds the release rule alone: with 4 steps, a tap
// at 0.5 gives 0.75 and a tap at 0.9 wraps to 0.
float ShapePanelControlLever::LevelAfterRelease(float level, int stepCount, bool slid, bool up, bool tapped) {
    if (!std::isfinite(level)) level = 0.0f;
    const float step = 1.0f / static_cast<float>(std::max(stepCount, 1));
    if (slid) return std::clamp(level + (up ? step : -step), 0.0f, 1.0f);
    if (!tapped) return std::clamp(level, 0.0f, 1.0f);
    level += step;
    // The small margin keeps a sum that rounding pushes just past 1 from wrapping to 0.
    if (level > 1.0f + 1.0e-4f) level = 0.0f;
    // Snapped to the nearest step, halves to the even one.
    return std::clamp(std::nearbyint(level / step) * step, 0.0f, 1.0f);
}

void ShapePanelControlLever::Setup() {
    ShapeToolGUI::Setup();
    // True just when a tool and a property are set and the machine has no info for that property.
    // The touch methods then use shaperTool without a null check, so it must stay set after Setup.
    _performAction =
        shaperTool && shapeProperty != ShapeProperty::None && !shaperTool->GetShapePropertyInfo(shapeProperty);
    if (leverPivot) {
        const engine::Vector3 p = leverPivot->localPosition();
        _topPosition = p + engine::Vector3(0.0f, maxPosition, 0.0f);
        _bottomPosition = p + engine::Vector3(0.0f, minPosition, 0.0f);
        _restRotation = leverPivot->localRotation();
        _hasRest = true;
    }
    // Starting the spring at the level keeps the lever from swinging on its first tick.
    _lerpedLevel = _shownValue = _level;
    _remapTouch = !touchRemapCurve.keys().empty();
    _startFeedback = !grabStartCurve.keys().empty();
    if (indicatorRenderer) {
        _uvCutoutID = engine::Shader::PropertyToID("_UVCutout");
        _indicatorMaterial = indicatorRenderer->material();
        _indicatorOriginalRotation = indicatorRenderer->transform()->localRotation();
    }
}

bool ShapePanelControlLever::IsInterestedInTouch(const STTouch& touch) const {
    const engine::Ray ray = touch.ToRay();
    engine::RaycastHit hit;
    if (headCollider && headCollider->bounds().IntersectRay(ray)) return true;
    return touchCollider && touchCollider->Raycast(ray, hit, 1000.0f);
}

void ShapePanelControlLever::OnTouchStart(STTouch& touch) {
    _touched = true;
    _touchStartTime = std::isfinite(touch.StartTime) ? touch.StartTime : FrameTimes::Current().time;
    if (_performAction) shaperTool->PerformAction(shapeProperty, STTouchState::Press);
    if (shaperTool) {
        if (shapeProperty == ShapeProperty::Girth) shaperTool->CountUse(ShapeMachineUse::Sizer);
        if (shapeProperty == ShapeProperty::Twist) shaperTool->CountUse(ShapeMachineUse::Twister);
        if (shapeProperty == ShapeProperty::ExtrudeShape) shaperTool->CountUse(ShapeMachineUse::Extruder);
    }
}

void ShapePanelControlLever::UpdateLevel() {
    if (!shaperTool || shapeProperty == ShapeProperty::None || _touched) return;
    const ShapePropertyInfo* info = shaperTool->GetShapePropertyInfo(shapeProperty);
    // A property without info reads as 0, which is how an action lever drops back after release.
    _level = info ? info->value : 0.0f;
}

void ShapePanelControlLever::SetLevel(float level) {
    if (shaperTool && shapeProperty != ShapeProperty::None) shaperTool->SetShapeProperty(shapeProperty, level);
}

void ShapePanelControlLever::OnTouchUpdate(STTouch& touch) {
    if (motionAxis != 0 && motionAxis != 1) return;
    const engine::Vector2 now = touch.DIPos();
    // Both positions go through the same conversion before subtracting, so a 30 unit move at
    // sensibility 0.01 adds 0.3.
    const engine::Vector2 before = STTouch::ComputeDIPos({touch.PrevPosition.x, touch.PrevPosition.y, 0.0f});
    const float d = motionAxis == 0 ? now.x - before.x : now.y - before.y;
    if (std::isfinite(d)) _level = std::clamp(_level + d * sensibility, 0.0f, 1.0f);
    if (_performAction) shaperTool->PerformAction(shapeProperty, STTouchState::Hold);
    else if (shaperTool && shapeProperty != ShapeProperty::None) shaperTool->SetShapeProperty(shapeProperty, _level);
}

void ShapePanelControlLever::OnTouchEnd(STTouch& touch) {
    _touched = false;
    bool slid = false, up = true;
    if (motionAxis == 0 || motionAxis == 1) {
        slid = motionAxis == 0 ? touch.HorizontallySlided() : touch.VerticallySlided();
        const engine::Vector2 moved = touch.Position - touch.StartPosition;
        up = (motionAxis == 0 ? moved.x : moved.y) >= 0.0f;
    }
    _level = LevelAfterRelease(_level, stepCount, slid, up, !slid && touch.Tapped());
    // The chosen level must reach the machine, because the next UpdateLevel overwrites _level with
    // the machine's value.
    if (_performAction) shaperTool->PerformAction(shapeProperty, STTouchState::Release);
    else SetLevel(_level);
    _releaseTime = FrameTimes::Current().time;
}

void ShapePanelControlLever::Tick() {
    ShapeToolGUI::Tick();
    UpdateLevel();
    // At the cap of 0.05 the damping term 20 * dt is exactly 1, so the old speed is dropped but
    // never reversed.
    const float dt = std::min(FrameTimes::Current().deltaTime, 0.05f);
    float target = _remapTouch ? touchRemapCurve.Evaluate(_level) : _level;
    if (!std::isfinite(target)) target = _level;
    // The speed is updated before the position. From rest at 0 with target 1 and dt 0.02, the
    // speed becomes 8 and the level 0.16.
    _lerpSpeed = _lerpSpeed * (1.0f - std::min(20.0f * dt, 1.0f)) + (target - _lerpedLevel) * 400.0f * dt;
    _lerpedLevel += dt * _lerpSpeed;
    if (_lerpedLevel < 0.0f || _lerpedLevel > 1.0f) {
        _lerpedLevel = std::clamp(_lerpedLevel, 0.0f, 1.0f);
        // Hitting a stop turns the speed round and keeps 80 percent of it.
        _lerpSpeed *= -0.8f;
    }
    // The extrusion lever's sprung position is how fast the machine extrudes.
    if (shaperTool && shapeProperty == ShapeProperty::ExtrudeShape)
        shaperTool->SetShapeProperty(ShapeProperty::ExtrusionSpeed, _lerpedLevel);
    // The grab's kick, and after the release its fading.
    float v = _lerpedLevel;
    if (_startFeedback) {
        const float now = FrameTimes::Current().time;
        if (_touched) {
            // The last kick stays in _startValue after the release and is the height the release
            // curve scales down.
            _startValue = grabStartCurve.Evaluate(now - _touchStartTime);
            v += _startValue;
        } else {
            v += _startValue * releaseStartCurve.Evaluate(now - _releaseTime);
        }
    }
    _shownValue = std::isfinite(v) ? v : _lerpedLevel;
    if (_indicatorMaterial && indicatorRenderer) {
        _indicatorMaterial->SetFloat(_uvCutoutID, indicatorRemapCurve.Evaluate(_shownValue));
        indicatorRenderer->transform()->SetLocalRotation(
            _shownValue > 0.01f ? _indicatorOriginalRotation *
                                      engine::Quat::AngleAxis(indicatorRotationBasedOnValue.Evaluate(_shownValue),
                                                              engine::Vec3::forward)
                                : _indicatorOriginalRotation);
    }
    // Without a rest pose from Setup the stored positions are zero, and the pivot would jump
    // there.
    if (!leverPivot || !_hasRest) return;
    // The kick can carry the shown value outside 0..1; the pivot is held to its travel while the
    // dial gets the raw value.
    const float a = std::clamp(_shownValue, 0.0f, 1.0f);
    if (controlType == PanelControlType::Rotation)
        leverPivot->SetLocalRotation(_restRotation *
                                     engine::Quat::Euler(0.0f, minPosition + a * (maxPosition - minPosition), 0.0f));
    else if (controlType == PanelControlType::Translation)
        leverPivot->SetLocalPosition(_bottomPosition + a * (_topPosition - _bottomPosition));
}

} // namespace Maroki
