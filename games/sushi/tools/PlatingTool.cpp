// The plating table's tool (PlatingTool.h).
#include "games/sushi/tools/PlatingTool.h"

namespace Maroki {

bool PlatingTool::IsInterestedInReceivingTouchFromStation(const STTouch& touch) {
    if (_touchOwner != TouchOwner::None) return true;
    if (plateStack.isTouching && plateStack.isTouching(touch.StartPosition)) return true;
    return spinningPlate && spinningPlate->IsTouchingPlate(touch.StartPosition);
}

void PlatingTool::OnTouchStart(STTouch& touch) {
    if (_touchOwner != TouchOwner::None) return;
    // The stack stands beside the turntable: a finger on it is the stack's.
    if (plateStack.isTouching && plateStack.start && plateStack.isTouching(touch.StartPosition)) {
        _touchOwner = TouchOwner::PlateStack;
        plateStack.start(touch.StartPosition);
        if (plateStack.update) plateStack.update(touch.Position);
    } else if (spinningPlate && spinningPlate->IsTouchingPlate(touch.StartPosition)) {
        _touchOwner = TouchOwner::Turntable;
        spinningPlate->OnTouchStart(touch.StartPosition);
        spinningPlate->OnTouchUpdate(touch.Position);
    }
}

void PlatingTool::OnTouchUpdate(STTouch& touch) {
    if (_touchOwner == TouchOwner::PlateStack && plateStack.update) plateStack.update(touch.Position);
    if (_touchOwner == TouchOwner::Turntable && spinningPlate) spinningPlate->OnTouchUpdate(touch.Position);
}

void PlatingTool::OnTouchEnd(STTouch& touch) {
    if (_touchOwner == TouchOwner::PlateStack && plateStack.end) plateStack.end(touch.Position);
    if (_touchOwner == TouchOwner::Turntable && spinningPlate) spinningPlate->OnTouchEnd(touch.Position);
    _touchOwner = TouchOwner::None;
}

void PlatingTool::Deselect() {
    ToolEmpty::Deselect();
    if (spinningPlate) spinningPlate->ForceTouchRelease();
    if (plateStack.forceRelease) plateStack.forceRelease();
    _touchOwner = TouchOwner::None;
}

} // namespace Maroki
