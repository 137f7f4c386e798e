// The locomotion controllers' base.
#include "games/plant_lab/character/CharacterLocomotionController.h"

namespace Gruvio {

void CharacterLocomotionController::LocomotionSetup(const engine::Ref<CharacterPlant>& p) {
    plant = p;
    _locomotionOrder = std::make_shared<LocomotionOrder>();
    Setup();
}

} // namespace Gruvio
