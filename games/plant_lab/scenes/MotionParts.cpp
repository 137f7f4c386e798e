// The lab's locomotion on its plants (see the header).
#include "games/plant_lab/scenes/MotionParts.h"

#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/LabLocomotion.h"

#include <memory>

namespace Gruvio {

void GiveLabLocomotion(const engine::Ref<CharacterPlant>& plant) {
    if (!plant) return;
    plant->SetLocomotion(std::make_shared<LabLocomotion>());
}

} // namespace Gruvio
