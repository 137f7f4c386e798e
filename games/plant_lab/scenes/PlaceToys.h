// What the toys place in the lab scene: the toy manager ("ToyManager") with its mushrooms on the
// floor ("Mushroom" objects of the three sizes, set off by the walking plant's footsteps), its
// flowers and its ball, the watering can's water and drag on the room's can ("LabWateringCan",
// pouring on the pots' plants) and the cistern over it ("Cistern"), dripping into the can, and the
// storm on the back wall ("Storm"), which startles the plant and the walking seedlings of the
// lab's seedlings ("Seedlings"). The toys puff the scene hub's particles (ToyPuffs.h) as a
// mushroom goes off, a flower lifts off, the ball is knocked and a toy pops up. The can's time
// reference is read from and written to the game manager's save.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Gruvio {

class LabAudioHub;

// root is the lab's scene root, holding the can and the pots' plants.
GAMES_PLANT_LAB_API void PlaceToys(const engine::Ref<engine::GameObject>& root, const engine::Ref<LabAudioHub>& hub);

} // namespace Gruvio
