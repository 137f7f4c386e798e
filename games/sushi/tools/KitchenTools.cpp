// The kitchen tools (see the header).
#include "games/sushi/tools/KitchenTools.h"

#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <algorithm>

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

bool ShapeMachineExtruder::ButtonsIntersectsRay(const engine::Ray& ray) const {
    for (const auto& button : buttons) {
        if (!button || !button->enabled() || !button->gameObject()->activeInHierarchy()) continue;
        if (button->bounds().IntersectRay(ray)) return true;
    }
    return false;
}

bool ServingTool::HaveMeal() const {
    const PlatingMealHooks* meal = GetMeal();
    return meal && meal->servingHasPresentationPlate && meal->servingHasPresentationPlate();
}

} // namespace Maroki

namespace Maroki {

bool PlatingTool::RoutedToStickers(STTouch& touch, bool starting, bool ending) {
    auto it = std::find(_stickerTouches.begin(), _stickerTouches.end(), touch.Index);
    if (it == _stickerTouches.end()) {
        if (!starting || !stickers.wants || !stickers.start || !stickers.wants(touch)) return false;
        _stickerTouches.push_back(touch.Index);
        stickers.start(touch);
        return true;
    }
    if (ending) {
        _stickerTouches.erase(it);
        if (stickers.end) stickers.end(touch);
    } else if (stickers.update) {
        stickers.update(touch);
    }
    return true;
}

bool PlatingTool::IsInterestedInReceivingTouchFromStation(const STTouch& touch) {
    if (stickers.wants && stickers.wants(touch)) return true;
    if (_touchOwner != TouchOwner::None) return true;
    if (plateStack.isTouching && plateStack.isTouching(touch.StartPosition)) return true;
    return spinningPlate && spinningPlate->IsTouchingPlate(touch.StartPosition);
}

void PlatingTool::OnTouchStart(STTouch& touch) {
    if (RoutedToStickers(touch, true, false)) return;
    if (_touchOwner != TouchOwner::None) return;
    _ownerTouch = touch.Index;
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
    if (RoutedToStickers(touch, false, false) || touch.Index != _ownerTouch) return;
    if (_touchOwner == TouchOwner::PlateStack && plateStack.update) plateStack.update(touch.Position);
    if (_touchOwner == TouchOwner::Turntable && spinningPlate) spinningPlate->OnTouchUpdate(touch.Position);
}

void PlatingTool::OnTouchEnd(STTouch& touch) {
    if (RoutedToStickers(touch, false, true) || touch.Index != _ownerTouch) return;
    if (_touchOwner == TouchOwner::PlateStack && plateStack.end) plateStack.end(touch.Position);
    if (_touchOwner == TouchOwner::Turntable && spinningPlate) spinningPlate->OnTouchEnd(touch.Position);
    _touchOwner = TouchOwner::None;
}

void PlatingTool::Deselect() {
    ToolEmpty::Deselect();
    if (spinningPlate) spinningPlate->ForceTouchRelease();
    if (plateStack.forceRelease) plateStack.forceRelease();
    if (stickers.forceRelease) stickers.forceRelease();
    _stickerTouches.clear();
    _touchOwner = TouchOwner::None;
    _ownerTouch = -1;
}

} // namespace Maroki
