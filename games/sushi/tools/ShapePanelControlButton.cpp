// The panel's push button (see the header).
#include "games/sushi/tools/ShapePanelControlButton.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

// Plays a panel button's press animation on its pivot and passes the touch to the shape machine.
// Setup reads the pivot's rest pose and the length of the longest curve, so it must run before the
// first touch. The touch methods set just a target time and a release flag; Tick moves the time
// toward that target and draws the pose from rest plus curves, so nothing accumulates from frame
// to frame.
void ShapePanelControlButton::Setup() {
    ShapeToolGUI::Setup();
    if (animationPivot) {
        _startRotation = animationPivot->localRotation();
        _startPosition = animationPivot->localPosition();
        _startScale = animationPivot->localScale();
    }
    _animateRotation = !animationCurve.keys().empty();
    _animateOffset = !offsetCurve.keys().empty();
    _animateScale = !scaleCurve.keys().empty();
    _animationDuration = 0.0f;
    if (_animateRotation) _animationDuration = std::max(_animationDuration, animationCurve.length());
    if (_animateOffset) _animationDuration = std::max(_animationDuration, offsetCurve.length());
    if (_animateScale) _animationDuration = std::max(_animationDuration, scaleCurve.length());
}

void ShapePanelControlButton::Tick() {
    ShapeToolGUI::Tick();
    if (!animationPivot) return;
    const float dt = std::max(FrameTimes::Current().deltaTime, 0.0f);
    const float step = std::isfinite(dt) ? dt : 0.0f;
    // The min and max return the target itself on arrival, which is what makes the exact
    // comparison below work.
    if (_animationTime < _animationTarget) _animationTime = std::min(_animationTime + step, _animationTarget);
    else _animationTime = std::max(_animationTime - step, _animationTarget);
    // After a full press the button plays back to rest.
    if (_isReleaseTouchPending && _animationTime == _animationTarget) {
        // Cleared first, or the target would flip between both ends on each arrival. With a
        // duration of 0.3, a tap let go at 0.1 still runs to 0.3, then the target becomes 0.3 -
        // 0.3 = 0.
        _isReleaseTouchPending = false;
        _animationTarget = _animationDuration - _animationTarget;
    }
    if (_animateRotation)
        animationPivot->SetLocalRotation(
            _startRotation * engine::Quat::AngleAxis(animationCurve.Evaluate(_animationTime), engine::Vec3::right));
    if (_animateOffset)
        animationPivot->SetLocalPosition(_startPosition +
                                         engine::Vector3(0.0f, offsetCurve.Evaluate(_animationTime), 0.0f));
    if (_animateScale)
        animationPivot->SetLocalScale(_startScale + engine::Vector3(0.0f, scaleCurve.Evaluate(_animationTime), 0.0f));
}

bool ShapePanelControlButton::ActsOnMachine() const {
    return !isRollToolRiceButton && shaperTool && shapeProperty != ShapeProperty::None;
}

void ShapePanelControlButton::OnTouchStart(STTouch&) {
    if (ActsOnMachine()) {
        shaperTool->PerformAction(shapeProperty, STTouchState::Press);
        if (shapeProperty == ShapeProperty::SpawnRice) shaperTool->CountUse(ShapeMachineUse::Ricer);
        if (shapeProperty == ShapeProperty::SpawnFullShape) shaperTool->CountUse(ShapeMachineUse::Shaper);
    }
    // The time is not reset, so a press during the way back continues from the pose reached.
    _animationTarget = _animationDuration;
    _isReleaseTouchPending = false;
}

void ShapePanelControlButton::OnTouchUpdate(STTouch&) {
    if (ActsOnMachine()) shaperTool->PerformAction(shapeProperty, STTouchState::Hold);
}

void ShapePanelControlButton::OnTouchEnd(STTouch&) {
    if (ActsOnMachine()) shaperTool->PerformAction(shapeProperty, STTouchState::Release);
    // The target stays at the end here; Tick turns it round once the press has played out.
    _isReleaseTouchPending = true;
}

} // namespace Maroki
