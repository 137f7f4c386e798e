// The lab's locomotion on its plants (see the header).
#include "games/plant_lab/scenes/MotionParts.h"

#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/LabLocomotion.h"

#include <memory>

namespace Gruvio {

void GiveLabLocomotion(const engine::Ref<CharacterPlant>& plant, bool proxied) {
    if (!plant) return;
    auto locomotion = std::make_shared<LabLocomotion>();
    locomotion->isProxied = proxied;
    plant->SetLocomotion(locomotion);
}

} // namespace Gruvio
