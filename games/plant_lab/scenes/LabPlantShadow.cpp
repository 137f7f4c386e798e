// The lab's current plant's blob shadow.
#include "games/plant_lab/scenes/LabPlantShadow.h"

#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/plants/ShadowManager.h"
#include "games/plant_lab/scenes/LabController.h"

#include <algorithm>

namespace Gruvio {

void LabPlantShadow::Update() {
    auto lab = LabController::Current();
    auto plant = lab ? lab->currentPlant : nullptr;
    // Its body's box is known once it has set itself up.
    if (plant && !plant->isSetupExecuted) plant = nullptr;
    if (plant == _plant.Lock() && (_shadow || !plant)) return;
    if (_shadow) _shadow->Free();
    _shadow = nullptr;
    _plant = plant;
    if (!plant) return;
    const engine::Vector3 e = plant->bodyBounds.extents;
    const float width = std::max(kMinWidth, 2.0f * std::max(e.x, e.z) * kWidthOfBody);
    _shadow = ShadowManager::DoShadowFor(plant->gameObject(), {width, kThickness, width * 0.8f});
}

void LabPlantShadow::OnDestroy() { _shadow = nullptr; }

} // namespace Gruvio
