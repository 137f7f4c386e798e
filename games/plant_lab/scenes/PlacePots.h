// What the potted plants place in the lab scene: the pots' manager ("PottedPlantManager"), on each
// shelf pot "Pot<i>" its Pot (a finger's box round the clay) and beside it "PottedPlant<i>", the
// plant growing from the pot's soil with its halo ("PotHalo<i>", off until seedlings wait), and the
// meter dial on the shelf's side ("PotMeter"). The pots read and write the save's pot records
// (pot ids 0-2) through the game manager's data manager and sound through the lab's and the
// general sound hubs.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Gruvio {

class LabAudioHub;

// root is the lab's scene root, holding the pots "Pot0".."Pot2".
GAMES_PLANT_LAB_API void PlacePots(const engine::Ref<engine::GameObject>& root, const engine::Ref<LabAudioHub>& hub);

} // namespace Gruvio
