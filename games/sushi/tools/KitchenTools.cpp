// The kitchen tools (see the header).
#include "games/sushi/tools/KitchenTools.h"

#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Maroki {

void ServingTool::Init() {
    Tool::Init();
    _stationManager = nullptr;
    for (const auto& m : Root::MasterBehaviours())
        if (auto* s = dynamic_cast<StationManager*>(m.get())) {
            _stationManager = s;
            break;
        }
    _platingStation = _stationManager
                          ? dynamic_cast<PlatingStation*>(_stationManager->GetStation(StationType::PlatePresentation))
                          : nullptr;
}

bool ServingTool::HaveMeal() const {
    const PlatingMealHooks* meal = GetMeal();
    return meal && meal->servingHasPresentationPlate && meal->servingHasPresentationPlate();
}

} // namespace Maroki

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
