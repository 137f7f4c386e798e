// The kitchen tools (see the header).
#include "games/sushi/tools/KitchenTools.h"

#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace Maroki {

// Resolves the plating table during Init and later answers from its meal hook. Only the first
// StationManager found counts; without one, or when that station is no PlatingStation, the pointer
// stays null and HaveMeal returns false.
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
    // An unset hook counts as no meal; calling an empty std::function would throw.
    return meal && meal->servingHasPresentationPlate && meal->servingHasPresentationPlate();
}

} // namespace Maroki
