// The kitchen tools (see the header).
#include "games/sushi/tools/KitchenTools.h"

#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/RollingAudioController.h"
#include "games/sushi/tools/RollingToolRiceButton.h"
#include "games/sushi/tools/RollingToolSheetDispenser.h"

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

bool ShapeMachineExtruder::ButtonsIntersectsRay(const engine::Ray& ray) const {
    for (const auto& button : buttons) {
        if (!button || !button->enabled() || !button->gameObject()->activeInHierarchy()) continue;
        if (button->bounds().IntersectRay(ray)) return true;
    }
    return false;
}

bool RollingTool::IsInterestedInReceivingTouchFromStation(const STTouch& touch) {
    if (!gameObject()->activeInHierarchy()) return false;
    if (sheetDispenser && sheetDispenser->IsUsingTouch(&touch)) return false;
    return riceButton && riceButton->IsInterestedInTouch(touch);
}

void RollingTool::OnTouchStart(STTouch& touch) {
    if (!riceButton || riceButton->touch || !riceButton->IsInterestedInTouch(touch)) return;
    if (sheetDispenser && sheetDispenser->IsUsingTouch(&touch)) return;
    for (const auto& held : HeldTouches())
        if (held.get() == &touch) riceButton->touch = held;
    riceButton->OnTouchStart(touch);
    if (audioController) audioController->RiceButtonTouch(touch);
}

void RollingTool::OnTouchUpdate(STTouch& touch) {
    if (!riceButton || riceButton->touch.get() != &touch) return;
    riceButton->OnTouchUpdate(touch);
    if (audioController) audioController->RiceButtonUpdate();
}

void RollingTool::OnTouchEnd(STTouch& touch) {
    if (!riceButton || riceButton->touch.get() != &touch) return;
    riceButton->OnTouchEnd(touch);
    riceButton->touch.reset();
    if (audioController) audioController->RiceButtonTouchEnd(touch);
}

bool ServingTool::HaveMeal() const {
    const PlatingMealHooks* meal = GetMeal();
    return meal && meal->servingHasPresentationPlate && meal->servingHasPresentationPlate();
}

} // namespace Maroki
