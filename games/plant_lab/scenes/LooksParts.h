// What the lab scene holds for the plants' looks: the material hub with its nineteen materials and
// the accessory manager, on the scene's managers object (the particle hub is the scene
// controller's, made at its set-up).
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/GameObject.h"

namespace Gruvio {

GAMES_PLANT_LAB_API void PlaceLooks(const engine::Ref<engine::GameObject>& managers);

} // namespace Gruvio
