// A plant's body sounds.
#include "games/plant_lab/character/LabStateSoundController.h"

#include "games/plant_lab/character/CharacterPlant.h"

namespace Gruvio {

LabStateSoundController::LabStateSoundController(engine::Ref<CharacterPlant> plant) : _plant(std::move(plant)) {}

void LabStateSoundController::Landed(float, bool, bool) {}
void LabStateSoundController::PickedUp() {}
void LabStateSoundController::Thrown() {}
void LabStateSoundController::Jumped() {}
void LabStateSoundController::Impacted(float, bool) {}
void LabStateSoundController::Tick() {}
void LabStateSoundController::Disable() {}
void LabStateSoundController::Enable() {}

} // namespace Gruvio
